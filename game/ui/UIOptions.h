#pragma once
#include "MenuOption.h"
#include "UIOverlay.h"
#include "render/Sprite.h"
#include "render/Textbox.h"
#include "scene/Entity.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

class StateReport;
class UISelectHandler;
class UIDoneHandler;

// The one menu widget: a titled list of options in pages of six with a help line, driven
// by the direction, confirm and back input. The entity's position is the first row's.
class UIOptions : public Entity {
public:
    static constexpr int kRows = 6;
    static constexpr size_t kTitleChars = 40;
    static constexpr float kRowPitch = 26.0f;
    // Input is ignored this long after the menu is built, so the press that built it
    // does not choose in it too.
    static constexpr float kInputDelay = 0.1f;

    UIOptions();
    void onAdded() override;
    void update(float dt) override;
    void render() override;

    // Building a menu.
    void clear();
    void setTitle(const char* text, UISelectHandler* onSelect, UIDoneHandler* onDone);
    void addOption(uint8_t id, const char* label, const char* help = "");
    void setLabel(uint8_t id, const char* label, const char* help);
    // Highlights the option at that index (its page comes with it).
    void highlight(size_t index);

    size_t optionCount() const { return options.size(); }
    const MenuOption& option(size_t index) const { return options[index]; }
    size_t highlighted() const { return pageStart + size_t(row); }
    // Takes the overlay; it is stepped instead of the menu until it closes.
    void openOverlay(std::unique_ptr<UIOverlay> overlay);
    bool hasOverlay() const { return child != nullptr; }
    const Textbox& rowText(int i) const { return rows[size_t(i)]; }
    // "menu TITLE" ("-" without one, the overlay's name while one is open) and
    // "options LABEL | LABEL ...".
    void reportState(StateReport& report) const;

    std::string title;
    Textbox titleText;
    Textbox helpText;
    std::array<Textbox, kRows> rows;
    Sprite cursor;
    std::vector<MenuOption> options;
    size_t pageStart = 0;
    int row = 0;
    size_t chosen = 0;
    size_t shownHelp = 0;
    bool stickHeld = false;
    bool dirty = true;
    float openTime = 0.0f;
    std::unique_ptr<UIOverlay> child;
    UISelectHandler* selectHandler = nullptr;
    UIDoneHandler* doneHandler = nullptr;

private:
    int rowsOnPage() const;
    void steer(vec2 direction);
    void changePage(size_t start);
    void rebuildRows();
    void back();
};
