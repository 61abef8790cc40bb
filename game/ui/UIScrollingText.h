#pragma once
#include "render/Textbox.h"
#include "scene/Entity.h"
#include <memory>
#include <string>
#include <vector>

// Rows of centred text that move up from the entity's position at a steady pace and
// stop once all of them have gone by. Tilted, the rows shrink and slow as they climb, as a
// crawl seen lying on the ground going away, and fade into the distance.
class UIScrollingText : public Entity {
public:
    static constexpr size_t kLineChars = 127;
    static constexpr float kPace = 20.0f;  // units per second at speed factor 1
    // Tilted: a row that has climbed this far is drawn at half size.
    static constexpr float kTiltDepth = 280.0f;
    // Tilted rows dim from this size down to the next, where they are gone.
    static constexpr float kFadeFrom = 0.6f;
    static constexpr float kFadeTo = 0.45f;
    // How far a tilted row climbs until it has faded out.
    static constexpr float kTiltedReach = kTiltDepth * (1.0f / kFadeTo - 1.0f);

    // Where a row is drawn: its top's offset from the entity's position, its scale and how
    // bright it is.
    struct Placement {
        bool shown = false;
        float y = 0.0f;
        float size = 1.0f;
        float brightness = 1.0f;
    };

    UIScrollingText();
    void onAdded() override;
    void update(float dt) override;
    void render() override;

    // One row per line of the text; lines of one character or less leave an empty row.
    void setText(const std::string& text);
    void setLook(uint8_t size, float spacing, float speed);
    void setTilted(bool on) { tilted = on; }
    float pitch() const { return float(textSize) * lineSpacing; }
    // How far the text moves in all: its rows and the tail after them.
    float fullHeight() const { return pitch() * float(rows.size()) + tail; }
    // What is still to go by before the text stops.
    float remaining() const { return fullHeight() - scroll; }
    bool finished() const { return scroll >= fullHeight(); }
    size_t rowCount() const { return rows.size(); }
    Placement placement(size_t row) const;

    float scroll = 0.0f;
    uint8_t textSize = 16;
    float lineSpacing = 1.4f;
    float speed = 1.0f;
    bool tilted = false;
    // Distance the text goes on moving after its last row has reached the anchor.
    float tail = 0.0f;

private:
    std::vector<std::unique_ptr<Textbox>> rows;
    bool added = false;
};
