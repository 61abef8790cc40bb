/*
 * Keeps a list of options and shows it a page at a time, with a title, a help line and a cursor.
 * Changes to the list or the highlight only mark the menu dirty; the next update without an
 * overlay lays the rows out again. Input moves the highlight, and confirming or leaving is passed
 * on to the two handlers. An open overlay takes over ticking, drawing and the menu's report until
 * it closes.
 */
#include "UIOptions.h"
#include "UIArea.h"
#include "UIDoneHandler.h"
#include "UISelectHandler.h"
#include "audio/SoundSystem.h"
#include "core/InputManager.h"
#include "flow/StateReport.h"
#include <algorithm>

namespace {
constexpr const char* kTitleFont = "fonts/title";
constexpr const char* kSheet = "mats/entities-hq.png";
constexpr uint8_t kTitleSize = 32;
constexpr uint8_t kHelpSize = 14;
constexpr uint8_t kRowSize = 18;
constexpr vec3 kHelpColour{0.83f, 0.83f, 0.76f};
constexpr vec3 kIdleColour{0.8f};
constexpr float kHighlightWaviness = 0.2f;
constexpr uint8_t kCursorFrame = 41;
constexpr float kCursorSize = 32.0f;
constexpr vec2 kCursorOffset{-50.0f, -8.0f};
constexpr float kTitleAbove = 48.0f;
constexpr float kHelpFromBottom = 24.0f;
// Compared with the squared length of the direction, so the stick counts as pushed beyond about
// 0.63.
constexpr float kPushedSq = 0.4f;

void click(const char* sound) { SoundSystem::get().playSound(sound, 1.0f, 0.0f, 0); }
}  // namespace

UIOptions::UIOptions() {
    layer = 100;
    titleText.setPivot({0.0f, 1.0f});
    titleText.setTextSize(kTitleSize);
    helpText.setPivot({0.5f, 1.0f});
    helpText.setTextSize(kHelpSize);
    helpText.setColour(kHelpColour);
    for (Textbox& box : rows) box.setTextSize(kRowSize);
    cursor.setSize(kCursorSize, kCursorSize);
}

// The texts are members of the menu, so their own onAdded calls are passed on from here.
void UIOptions::onAdded() {
    titleText.setFont(kTitleFont);
    titleText.onAdded();
    helpText.onAdded();
    for (Textbox& box : rows) box.onAdded();
    cursor.setImage(kSheet);
    cursor.setCellIndex(kCursorFrame, 8, 8);
    dirty = true;
}

// The title and the handlers stay. Resetting the open time makes the refilled menu wait out the
// input delay again.
void UIOptions::clear() {
    options.clear();
    pageStart = 0;
    row = 0;
    chosen = 0;
    dirty = true;
    openTime = 0.0f;
}

void UIOptions::setTitle(const char* text, UISelectHandler* onSelect, UIDoneHandler* onDone) {
    // Null text counts as empty, and longer text is cut to the limit.
    title.assign(text ? text : "", 0, kTitleChars);
    selectHandler = onSelect;
    doneHandler = onDone;
    dirty = true;
}

void UIOptions::addOption(uint8_t id, const char* label, const char* help) {
    MenuOption o;
    o.id = id;
    o.label.assign(label ? label : "", 0, MenuOption::kLabelChars);
    o.help = help ? help : "";
    options.push_back(std::move(o));
    dirty = true;
}

// Changes the first option with this id; an unknown id changes nothing.
void UIOptions::setLabel(uint8_t id, const char* label, const char* help) {
    for (MenuOption& o : options) {
        if (o.id != id) continue;
        o.label.assign(label ? label : "", 0, MenuOption::kLabelChars);
        o.help = help ? help : "";
        dirty = true;
        return;
    }
}

void UIOptions::highlight(size_t index) {
    if (index >= options.size()) return;
    // The integer division rounds down to the start of a page: if kRows were 5, index 7 would give
    // page start 5 and row 2.
    pageStart = index / kRows * kRows;
    row = int(index - pageStart);
    dirty = true;
}

void UIOptions::openOverlay(std::unique_ptr<UIOverlay> overlay) {
    child = std::move(overlay);
    // A null overlay just drops the one that was open.
    if (!child) return;
    // Taken in as a container takes a child, so that its first tick starts it.
    child->state = Entity::kAdded;
    child->onAdded();
}

int UIOptions::rowsOnPage() const {
    // The comparison comes first because the sizes are unsigned: a page start beyond the list
    // would otherwise wrap to a huge count.
    return int(std::min<size_t>(kRows, options.size() > pageStart ? options.size() - pageStart : 0));
}

void UIOptions::update(float dt) {
    openTime += dt;
    if (child) {
        child->tick(dt);
        if (!child->isOpen()) {
            child.reset();
            // Starts the input delay again, so the press that closed the overlay doesn't also
            // choose an option.
            openTime = 0.0f;
        }
        return;
    }
    InputManager& input = InputManager::instance();
    vec2 d = input.direction();
    bool pushed = glm::dot(d, d) > kPushedSq;
    // One push makes one step: the stick has to fall back below the threshold before it steers
    // again.
    if (pushed && !stickHeld) steer(d);
    stickHeld = pushed;
    // Done before confirm is looked at, because the rebuild also pulls the row back into the page.
    if (dirty) rebuildRows();
    if (openTime <= kInputDelay) return;
    if (input.confirmPressed() && row < rowsOnPage()) {
        chosen = highlighted();
        click("sfx/confirm.wav");
        // Nothing here reads the options after this call, so a handler can clear and refill them.
        if (selectHandler) selectHandler->optionSelected(options[chosen].id);
    } else if (input.backPressed()) {
        back();
    }
}

// The larger axis decides, and a tie counts as vertical. Left goes back a page, or leaves the menu
// from the first one; right does nothing on the last page.
void UIOptions::steer(vec2 d) {
    if (std::fabs(d.y) < std::fabs(d.x)) {
        if (d.x < 0.0f) {
            if (pageStart >= kRows)
                changePage(pageStart - kRows);
            else
                back();
        } else if (pageStart + kRows < options.size()) {
            changePage(pageStart + kRows);
        }
        return;
    }
    int count = rowsOnPage();
    if (count == 0) return;
    // Moving up adds count - 1 so that the remainder never sees a negative number: with 4 rows, up
    // from row 0 gives 3 % 4 = 3, the last row.
    row = (row + (d.y > 0.0f ? 1 : count - 1)) % count;
    dirty = true;
    click("sfx/click.wav");
}

void UIOptions::changePage(size_t start) {
    pageStart = start;
    row = 0;
    dirty = true;
    click("sfx/click.wav");
}

void UIOptions::back() {
    if (doneHandler) doneHandler->done();
}

void UIOptions::rebuildRows() {
    dirty = false;
    vec3 at = position;
    titleText.setText(title.c_str());
    titleText.position = at + vec3(0.0f, -kTitleAbove + kRowSize, 0.0f);
    titleText.visible = !title.empty();
    int count = rowsOnPage();
    // The list may have shrunk since the row was set; an empty page falls back to row 0.
    if (row >= count) row = count > 0 ? count - 1 : 0;
    for (int i = 0; i < kRows; ++i) {
        Textbox& box = rows[size_t(i)];
        box.visible = i < count;
        if (!box.visible) continue;
        box.setText(options[pageStart + size_t(i)].label.c_str());
        box.position = at + vec3(0.0f, float(i) * kRowPitch, 0.0f);
        bool lit = i == row;
        box.setColour(lit ? vec3(1.0f) : kIdleColour);
        box.setWaviness(lit ? kHighlightWaviness : 0.0f);
    }
    cursor.visible = count > 0;
    cursor.position = at + vec3(kCursorOffset.x, float(row) * kRowPitch + kCursorOffset.y, 0.0f);
    shownHelp = highlighted();
    // An empty list has no option to index, so the help line is blanked.
    helpText.setText(count > 0 ? options[shownHelp].help.c_str() : "");
    helpText.position = vec3(ui::kWidth * 0.5f, ui::kHeight - kHelpFromBottom, 0.0f);
}

void UIOptions::render() {
    if (child) {
        child->render();
        return;
    }
    // Each part's visible flag is tested here, before its render is called.
    for (Entity* part : std::initializer_list<Entity*>{&titleText, &helpText, &cursor})
        if (part->visible) part->render();
    for (Textbox& box : rows)
        if (box.visible) box.render();
}

void UIOptions::reportState(StateReport& report) const {
    if (child) {
        report.set("menu", child->name ? child->name : "-");
        report.set("options", "-");
        return;
    }
    report.set("menu", title.empty() ? "-" : title);
    std::string labels;
    // Takes in the options of every page, not just the rows on show: "A" and "B" give "A | B".
    for (const MenuOption& o : options) labels += (labels.empty() ? "" : " | ") + o.label;
    report.set("options", labels);
}
