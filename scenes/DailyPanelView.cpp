#include "scenes/DailyPanelView.h"

#include <array>
#include <string>

#include "assets/Pictures.h"
#include "menus/MainMenuController.h"
#include "platform/LocalDate.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/DailyProgress.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
using Assets::HexOrientation;
using Assets::Pictures;
using Engine::Progress::DailyProgress;

constexpr float panelWidth = 760;
constexpr float panelHeight = 270;
constexpr float gapAbove = 30;
constexpr float dayHex = 40;
constexpr float dayStep = 46;
constexpr float calendarRight = -36;
constexpr float streakSize = 34;

DailyProgress::Day Today() { return std::chrono::sys_days(Platform::LocalDate::Today()); }

std::string StreakText(const DailyProgress& progress) {
    if (progress.BestStreak() == 0) return "No streak yet";
    return "Streak " + std::to_string(progress.Streak()) + " \u00b7 best " + std::to_string(progress.BestStreak());
}

// One hex per day: solved days lit, the days still to come faint, today ringed.
void Calendar(Platform::GameObject& panel, const DailyProgress& progress, float scale) {
    static constexpr std::array<const char*, 7> weekdays{"M", "T", "W", "T", "F", "S", "S"};
    Platform::GameObject& calendar =
        Platform::UiBuilder::Element(panel, "Calendar",
                                     {{1, 0.5f},
                                      {1, 0.5f},
                                      {1, 0.5f},
                                      {7 * dayStep, (DailyPanelView::CalendarWeeks + 1) * dayStep},
                                      {calendarRight, 0}});
    const auto hex = Pictures::Hexagon(HexOrientation::FlatTop, dayHex, Platform::Color::White(), scale);
    const auto ring = Pictures::HexOutline(HexOrientation::FlatTop, dayHex + 10, 5, Palette::Highlight, scale);
    for (std::size_t column = 0; column < weekdays.size(); ++column)
        Platform::UiBuilder::Label(
            calendar, "Weekday",
            {{0, 1}, {0, 1}, {0.5f, 0.5f}, {dayStep, dayStep}, {(column + 0.5f) * dayStep, -dayStep / 2}},
            weekdays[column], 28, Palette::Muted, true);
    const auto cells = progress.Calendar(DailyPanelView::CalendarWeeks);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        const Platform::Vector2 at{(i % 7 + 0.5f) * dayStep, -(i / 7 + 1.5f) * dayStep};
        const Platform::Color color = cell.Solved   ? Palette::Accent
                                      : cell.Future ? MenuStyle::WithAlpha(Palette::Track, 0.35f)
                                                    : Palette::Track;
        Platform::Image& day =
            Platform::UiBuilder::Image(calendar, cell.Solved ? "Solved" : "Day",
                                       {{0, 1}, {0, 1}, {0.5f, 0.5f}, {dayHex, dayHex * 0.866f}, at}, color);
        day.Picture = hex;
        day.RaycastTarget = false;
        if (!cell.Today) continue;
        Platform::Image& today = Platform::UiBuilder::Image(
            calendar, "Today", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {dayHex + 10, (dayHex + 10) * 0.866f}, at},
            Platform::Color::White());
        today.Picture = ring;
        today.RaycastTarget = false;
    }
}
}  // namespace

void DailyPanelView::Build(Platform::GameObject& buttons, MainMenu::MainMenuController& controller, float scale) {
    Platform::GameObject& panel = Platform::UiBuilder::Element(
        buttons, "DailyPanel", {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {panelWidth, panelHeight}, {0, -gapAbove}});
    MenuStyle::Card(panel, scale);
    const DailyProgress progress(Platform::Services::Preferences(), Today);
    const bool solvedToday = progress.SolvedOn(progress.Today());
    Platform::Button& daily = MenuStyle::Button(
        panel, "DailyButton", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 120}, {36, 30}}, "Daily", ButtonLook::Soft, scale,
        solvedToday ? std::optional(Assets::PictureIcon::Check) : std::nullopt);
    daily.OnClick.AddListener([&controller] { controller.OnDailyClick(); });
    Platform::UiBuilder::Label(panel, "Streak", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {340, 60}, {16, -76}},
                               StreakText(progress), streakSize, Palette::Muted)
        .Wrap = false;
    Calendar(panel, progress, scale);
}

}  // namespace Scenes
