#pragma once
#include "Screen.h"
#include "flow/ReportSource.h"
#include "render/Sprite.h"
#include "ui/UIStack.h"
#include "ui/UITitleMenu.h"

// The title: the menu over the first map, which the camera circles slowly.
class ScreenTitle : public Screen, public ReportSource {
public:
    static constexpr const char* kVersion = "1.5.0.v075";
    // The logo's top left corner and size; the menu's pages keep clear of it.
    static constexpr vec2 kLogoAt{50.0f, 50.0f};
    static constexpr vec2 kLogoSize{170.0f, 186.0f};

    void start() override;
    void update(float dt) override;
    void render(Game& game) override;
    // The menu on top: "menu TITLE" and "options LABEL | LABEL ...".
    void reportState(StateReport& report) const override;

    // Where the circling camera stands t seconds after the start over a map of w x h
    // cells around centre.
    static vec3 orbitPoint(vec3 centre, float w, float h, float t);

    Sprite logo;
    UIStack menus;
    UITitleMenu menu;

private:
    Scene* backdrop() const;
};
