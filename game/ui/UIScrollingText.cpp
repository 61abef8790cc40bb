#include "UIScrollingText.h"
#include "UIArea.h"
#include <algorithm>
#include <cmath>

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

UIScrollingText::Placement UIScrollingText::placement(size_t i) const {
    Placement p;
    const float step = pitch();
    if (!tilted) {
        p.y = float(i) * step - scroll;
        const float at = position.y + p.y;
        p.shown = at >= -step && at <= ui::kHeight + step;
        return p;
    }
    // Rows below the anchor have not risen into view yet.
    const float climbed = scroll - float(i) * step;
    if (climbed < 0.0f) return p;
    // Far rows are smaller and the gaps between them shrink with them, so rows never run
    // into each other: the screen moves by the row's own scale for each unit it climbs.
    p.size = kTiltDepth / (kTiltDepth + climbed);
    p.y = -kTiltDepth * std::log1p(climbed / kTiltDepth);
    p.brightness = std::clamp((p.size - kFadeTo) / (kFadeFrom - kFadeTo), 0.0f, 1.0f);
    p.shown = p.size > kFadeTo;
    return p;
}

void UIScrollingText::render() {
    for (size_t i = 0; i < rows.size(); ++i) {
        Textbox& row = *rows[i];
        if (row.text()[0] == '\0') continue;
        const Placement p = placement(i);
        if (!p.shown) continue;
        row.position = position + vec3(0.0f, p.y, 0.0f);
        row.scale = vec3(p.size, p.size, 1.0f);
        row.setColour(vec3(p.brightness));
        row.render();
    }
}
