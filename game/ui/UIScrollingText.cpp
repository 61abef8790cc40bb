#include "UIScrollingText.h"
#include "UIArea.h"
#include <algorithm>

namespace {
// Tilted rows at this height above the anchor are drawn at half size.
constexpr float kTiltHalfway = 160.0f;
}

UIScrollingText::UIScrollingText() { layer = 100; }

void UIScrollingText::onAdded() {
    added = true;
    for (auto& row : rows) row->onAdded();
}

void UIScrollingText::setLook(uint8_t size, float spacing, float factor) {
    textSize = size;
    lineSpacing = spacing;
    speed = factor;
    for (auto& row : rows) row->setTextSize(size);
}

void UIScrollingText::setText(const std::string& text) {
    rows.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, std::min(end - start, kLineChars));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() <= 1) line.clear();
        auto row = std::make_unique<Textbox>();
        row->setPivot({0.5f, 0.0f});
        row->setTextSize(textSize);
        row->setText(line.c_str());
        if (added) row->onAdded();
        rows.push_back(std::move(row));
        start = end + 1;
        // A final line feed ends the last line rather than starting an empty one.
        if (start == text.size()) break;
    }
}

void UIScrollingText::update(float dt) {
    if (!finished()) scroll = std::min(scroll + kPace * speed * dt, fullHeight());
}

void UIScrollingText::render() {
    const float step = pitch();
    for (size_t i = 0; i < rows.size(); ++i) {
        Textbox& row = *rows[i];
        if (row.text()[0] == '\0') continue;
        float y = float(i) * step - scroll;  // from the anchor, negative above it
        float size = 1.0f;
        if (tilted) {
            // Rows below the anchor have not risen into view yet.
            if (y > 0.0f) continue;
            size = kTiltHalfway / (kTiltHalfway - y);
            y *= size;
        }
        vec3 at = position + vec3(0.0f, y, 0.0f);
        if (at.y < -step || at.y > ui::kHeight + step || size < 0.15f) continue;
        row.position = at;
        row.scale = vec3(size, size, 1.0f);
        row.render();
    }
}
