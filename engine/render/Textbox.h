#pragma once
#include "FontCache.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include "TextLayout.h"
#include "scene/Entity.h"

// A text of up to 255 characters laid out with a bitmap font on the interface
// layers: line breaks, word wrapping, a pivot, a colour, a visible-character count
// for typewriter effects and a waviness for wavy text.
class Textbox : public Entity {
public:
    static constexpr int kTextBytes = 256;
    static constexpr uint16_t kAllShown = 0xFFFF;

    Textbox();
    ~Textbox() override;
    void onAdded() override;
    void render() override;

    void setFont(const char* name);
    // An equal text changes nothing; longer texts keep their first 255 characters.
    void setText(const char* newText);
    void setTextf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setPivot(vec2 p);
    void setTextSize(uint8_t size);
    void setWrapWidth(float w);
    void setColour(vec3 c);
    // Holds the count within the characters laid out; 0 shows them all.
    void setVisibleCount(uint16_t n);
    void setWaviness(float value);
    // Typewriters: exactly the first n characters are drawn (kAllShown: every one).
    void setShownCount(uint16_t n);
    const char* text() const { return chars; }
    // These lay the text out first when it changed.
    uint16_t charCount();
    vec2 blockSize();

    // Text boxes that are given no font and no size use these.
    static void setDefaultFont(const char* name);
    static const char* defaultFont();
    static void setDefaultTextSize(uint8_t size);
    static uint8_t defaultTextSize();

    FontHandle font;
    MeshRenderer renderer;
    Mesh mesh;
    vec2 pivot{0.0f};
    vec3 colour{1.0f};
    uint8_t textSize = 0;
    float wrapWidth = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    uint8_t dirty = 1;
    uint16_t laidOutChars = 0;
    uint16_t visibleCount = 0;
    uint16_t shownCount = kAllShown;
    float waviness = 0.0f;
    int32_t wavinessLocation = -1;

private:
    void layout();
    template <typename T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        dirty = 1;
    }

    char chars[kTextBytes] = {};
};
