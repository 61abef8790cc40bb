#pragma once

// The interface area every menu and screen is laid out in: x right, y down.
namespace ui {
constexpr float kWidth = 600.0f;
constexpr float kHeight = 360.0f;
}  // namespace ui
