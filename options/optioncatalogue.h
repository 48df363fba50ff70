#pragma once

#include <array>

class CheatLineList;
class QString;

// The game options of the Tweak mode, in the order they are shown. The key is
// both the tree node's key and the cheat's name in the file, letter case as
// the game writes it; "on" by default means ticked when the file says nothing.
struct GameOption {
    const char *label;
    const char *key;
    bool defaultOn;
};

inline constexpr std::array<GameOption, 14> optionCatalogue = {{
    {"Testing Cheats Enabled", "testingCheatsEnabled", false},
    {"Snap Objects To Grid", "snapObjectstoGrid", true},
    {"Allow Diagonal Object Placement", "allow45DegreeAngleOfRotation", false},
    {"Show Lot Terrain Paint", "lotTerrainPaints", true},
    {"Show Lot Pond Water", "lotWater", true},
    {"Show Neighborhood Pond Water", "displayNeighborhoodWater", true},
    {"Neighborhood Cars On Right", "carsOnRight", true},
    {"Show Neighborhood Cars", "carsEnabled", true},
    {"Show Effects", "useEffects", true},
    {"Show Light", "lightingEnabled", true},
    {"Show Object EP Under Description", "ShowCatalogePFlags", false},
    {"Control Pets", "ControlPets", false},
    {"No Kitten And Puppy Aging", "DisablePuppyKittenAging", false},
    {"Debug Cinematics", "debugCinematics", false},
}};

// Applies a player's toggle of the option with this node key to the cheat
// lines: a key beginning with "?" is a basic cheat named by the rest of the
// key, any other a boolprop cheat; "ControlPets" also sets "PetActionCancel".
void applyOptionToggle(CheatLineList &lines, const QString &nodeKey, bool checked);
