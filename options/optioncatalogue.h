#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

class CheatLineList;
class CheatStateReader;

// The game options of the Tweak mode, in the order they are shown. The key is
// both the tree node's key and the cheat's name in the file, letter case as
// the game writes it; "on" by default means ticked when the file says nothing.
struct GameOption {
    const char *label; // English; optionLabel() gives it in the player's language
    const char *key;
    bool defaultOn;
};

inline constexpr std::array<GameOption, 14> optionCatalogue = {{
    {QT_TRANSLATE_NOOP("Options", "Testing Cheats Enabled"), "testingCheatsEnabled", false},
    {QT_TRANSLATE_NOOP("Options", "Snap Objects To Grid"), "snapObjectstoGrid", true},
    {QT_TRANSLATE_NOOP("Options", "Allow Diagonal Object Placement"), "allow45DegreeAngleOfRotation", false},
    {QT_TRANSLATE_NOOP("Options", "Show Lot Terrain Paint"), "lotTerrainPaints", true},
    {QT_TRANSLATE_NOOP("Options", "Show Lot Pond Water"), "lotWater", true},
    {QT_TRANSLATE_NOOP("Options", "Show Neighborhood Pond Water"), "displayNeighborhoodWater", true},
    {QT_TRANSLATE_NOOP("Options", "Neighborhood Cars On Right"), "carsOnRight", true},
    {QT_TRANSLATE_NOOP("Options", "Show Neighborhood Cars"), "carsEnabled", true},
    {QT_TRANSLATE_NOOP("Options", "Show Effects"), "useEffects", true},
    {QT_TRANSLATE_NOOP("Options", "Show Light"), "lightingEnabled", true},
    {QT_TRANSLATE_NOOP("Options", "Show Object EP Under Description"), "ShowCatalogePFlags", false},
    {QT_TRANSLATE_NOOP("Options", "Control Pets"), "ControlPets", false},
    {QT_TRANSLATE_NOOP("Options", "No Kitten And Puppy Aging"), "DisablePuppyKittenAging", false},
    {QT_TRANSLATE_NOOP("Options", "Debug Cinematics"), "debugCinematics", false},
}};

// What the tree shows for an option.
inline QString optionLabel(const GameOption &option)
{
    return QCoreApplication::translate("Options", option.label);
}

// "Control Pets" also sets this cheat to its own state: pets under the player's
// control need their own actions cancellable too.
inline constexpr auto PetActionCancelKey = "PetActionCancel";

// The state of every option as the lines say (its default where they say
// nothing), in catalogue order, from one pass over the lines.
std::array<bool, optionCatalogue.size()> optionStates(const CheatLineList &lines);
// The same from the cheat file at the path, read by `reader`: without holding
// a large file in memory.
std::array<bool, optionCatalogue.size()> readOptionStates(CheatStateReader &reader, const QString &path);

// Applies a player's toggle of the option with this node key to the cheat
// lines: a key beginning with "?" is a basic cheat named by the rest of the
// key, any other a boolprop cheat; "ControlPets" also sets "PetActionCancel".
void applyOptionToggle(CheatLineList &lines, const QString &nodeKey, bool checked);

// What Restore Defaults did to the cheat file.
struct DefaultsRestored {
    enum Result { Done, Unreadable, DeleteFailed, SaveFailed, Busy };
    Result result = Done;
    QString path;   // the file acted on: behind a link, its target
    QString reason; // why not, unless Done
};

// Gives every option its default in the cheat file, keeping the player's own
// lines: reads the file as it is now and removes every boolprop line whose key
// is exactly an option's key (the linked cheat of "Control Pets" included). What
// is left is saved; a file left with nothing but blank lines is deleted, as is
// a link's target when it is a plain file, never the link. A file that cannot
// be read in full is left as it is. `lines` then holds what the file holds.
// It takes the writer lock first, and is Busy, having done nothing, while
// another writer holds it.
DefaultsRestored restoreOptionDefaults(CheatLineList &lines, const QString &path);
