#include "options/optioncatalogue.h"

#include "options/cheatlines.h"
#include "options/cheatstates.h"
#include "files/fileremoval.h"
#include "files/filewrite.h"


namespace {

// Every cheat key that an option's toggle writes.
std::array<QByteArrayView, optionCatalogue.size() + 1> writtenKeys()
{
    std::array<QByteArrayView, optionCatalogue.size() + 1> keys;
    for (size_t i = 0; i < optionCatalogue.size(); ++i)
        keys[i] = optionCatalogue[i].key;
    keys.back() = PetActionCancelKey;
    return keys;
}

// The options' keys, and their states, their defaults until read.
struct OptionStates {
    std::array<QByteArrayView, optionCatalogue.size()> keys;
    std::array<bool, optionCatalogue.size()> states;
    OptionStates()
    {
        for (size_t i = 0; i < optionCatalogue.size(); ++i) {
            keys[i] = optionCatalogue[i].key;
            states[i] = optionCatalogue[i].defaultOn;
        }
    }
};

} // namespace

std::array<bool, optionCatalogue.size()> optionStates(const CheatLineList &lines)
{
    OptionStates found;
    lines.boolpropStates(found.keys, found.states);
    return found.states;
}

std::array<bool, optionCatalogue.size()> readOptionStates(CheatStateReader &reader, const QString &path)
{
    OptionStates found;
    reader.read(path, found.keys, found.states);
    return found.states;
}

void applyOptionToggle(CheatLineList &lines, const QString &nodeKey, bool checked)
{
    if (nodeKey.startsWith(QLatin1Char('?')))
        lines.setBasicCheat(nodeKey.mid(1), checked);
    else
        lines.setBoolpropCheat(nodeKey, checked);
    if (nodeKey.toLower() == QLatin1String("controlpets"))
        lines.setBoolpropCheat(QLatin1String(PetActionCancelKey), checked);
}

DefaultsRestored restoreOptionDefaults(CheatLineList &lines, const QString &path)
{
    // The read and the save (or the removal) make one step for other copies of
    // the program that toggle at the same moment.
    const WriterLock lock(path);
    if (lock.state() == WriterLock::Busy)
        return {DefaultsRestored::Busy, path, {}};
    switch (lines.load(path)) {
    case CheatLineList::FileState::Missing:
        return {};
    case CheatLineList::FileState::Unreadable:
        return {DefaultsRestored::Unreadable, path, lines.failure()};
    case CheatLineList::FileState::Read:
        break;
    }
    const auto keys = writtenKeys();
    const qsizetype removedLines = lines.removeBoolpropCheats(keys);
    if (lines.holdsOnlyBlankLines()) {
        // Without the file the game starts with its own defaults.
        const PlainFileRemoval removed = removePlainFile(path);
        if (!removed.ok())
            return {DefaultsRestored::DeleteFailed, removed.path, removed.reason};
        lines.take({});
        return {};
    }
    // Nothing of the options in it: the player's file stays byte for byte.
    if (removedLines == 0)
        return {};
    const QString reason = lines.save(path);
    if (!reason.isEmpty())
        return {DefaultsRestored::SaveFailed, path, reason};
    return {};
}
