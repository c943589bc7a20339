#pragma once

#include <map>
#include <memory>
#include <string>

#include "levelgen/lib/MadeLevels.h"
#include "levels/LevelPack.h"
#include "levels/MadeLevelPack.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class SideWork;
class Text;
}  // namespace Platform

namespace Engine {

// Opens the levels made on the device: today's level, and endless levels of a chosen size and
// grade one after another. A level is made off the frame, and ahead of its asking where it can
// be: today's as the game starts, unless it is stored already, and the next endless level of a
// kind while one of it is played. One that is not ready after a moment shows a note until it
// is. Each kind keeps its level stored beside its board, so a level left unfinished is resumed
// as it was, and today's level is made only once a day.
class MadeLevelStarter : public Platform::Component {
public:
    static constexpr float NoteDelaySeconds = 0.3f;
    static constexpr const char* DailyNote = "Making today's level\u2026";
    static constexpr const char* EndlessNote = "Making a new level\u2026";
    // Said for a while when a level could not be made (on the web: the worker that makes levels
    // could not be loaded, offline before the game was stored).
    static constexpr const char* FailedNote = "The level could not be made. Try again later.";
    static constexpr float FailedNoteSeconds = 4.0f;

    // Configured: the note and its text, hidden until a level takes long to make.
    Platform::Ref<Platform::GameObject> MakingNote;
    Platform::Ref<Platform::Text> MakingNoteLabel;

    void StartDaily();
    void StartEndless(int size, int grade);
    // After a made level is solved: the next fresh level of an endless kind; the main menu,
    // with its calendar, after the level of the day.
    void MoveOn(const LevelPack::LevelPack& levelPack);

protected:
    void Awake() override;

private:
    // A level being made before it is asked for, by the kind it is for.
    struct Ahead {
        std::string Id;
        std::shared_ptr<Platform::SideWork> Work;
    };

    void MakeAhead(const std::string& packId, const LevelGen::MadeLevelSpec& spec);
    // The work of the level asked for: the one made ahead for it, or else begun now.
    std::shared_ptr<Platform::SideWork> WorkFor(const std::string& packId, const LevelGen::MadeLevelSpec& spec);
    void Make(LevelGen::MadeLevelSpec spec, LevelPack::MadeLevelPack pack, std::string note);
    Platform::Coroutine MakeCoroutine(LevelGen::MadeLevelSpec spec, LevelPack::MadeLevelPack pack, std::string note,
                                      std::shared_ptr<Platform::SideWork> work);
    void ShowNote(const std::string& note, bool shown);
    // A new level of its kind replaces the stored one and empties its board slot, in one commit.
    static void Keep(const LevelPack::MadeLevelPack& pack);
    void Play(const LevelPack::MadeLevelPack& pack);

    bool _making = false;
    std::map<std::string, Ahead> _ahead;
};

}  // namespace Engine
