#pragma once
// Texture layouts shared by the painters and the model builders: a model's faces point
// at named slots, and every texture made for that model fills the same slots.
#include "Paint.h"
#include <glm/glm.hpp>

// A rectangle in texture coordinates (v = 0 is the top row of the image).
struct UvRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
};

// A square image cut into grid × grid equal slots, numbered row by row.
struct Atlas {
    int size = 64;
    int grid = 4;

    PixelRect rect(int slot) const;
    // Inset by a quarter pixel so nearest filtering never samples the next slot.
    UvRect uv(int slot) const;
};

constexpr Atlas kSheet{64, 4};

// Slots of every humanoid texture (the townsfolk, the smiths, the dark lord...).
namespace human {
enum Slot {
    kSkin, kFace, kHair, kTop,
    kBelt, kLegs, kBoots, kApron,
    kHat, kHatTrim, kMetal, kGloves,
    kBeard, kRobe, kRobeTrim, kAccent,
};
}

// Slots of the animal and monster textures (chickens, blob, bird, ogre).
namespace beast {
enum Slot {
    kBody, kFace, kBelly, kLimb,
    kCrest, kBeak, kWing, kTail,
    kMeat, kBone, kEye, kTooth,
    kCloth, kCloth2, kMetal, kDark,
};
}

// Two-by-two atlases of the props and items (grid 2).
namespace bed { enum Slot { kQuilt, kPillow, kFrame, kSheet }; }
namespace shelf { enum Slot { kBooks, kBooks2, kWood, kBack }; }
namespace tree { enum Slot { kLeaves, kBark, kLeavesDark, kRings }; }
namespace hut { enum Slot { kWall, kThatch, kDoor, kStone }; }
namespace blade { enum Slot { kBlade, kGuard, kGrip, kHaft }; }
namespace coin { enum Slot { kFace, kRim, kBack, kEdge }; }
namespace cooler { enum Slot { kBody, kLid, kHandle, kLabel }; }
namespace obelisk { enum Slot { kRunes, kStone, kCap, kGlow }; }
namespace lockdoor { enum Slot { kBoards, kIron, kPlate, kFrame }; }

constexpr Atlas kQuad{64, 2};

// Slots of the decorations' shared texture (mats/decor.png, a four-by-four atlas).
namespace decor {
enum Slot {
    kStone, kMoss, kSnow, kIce,
    kCinder, kEmber, kBone, kDeadWood,
    kPetalRed, kPetalGold, kAsh, kLeaf,
    kCap, kCloth, kWax, kFlame,
};
}

// Scrolls: the written sheet fills the top three quarters, the wooden rods the rest.
constexpr UvRect kScrollSheet{glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.75f)};
constexpr UvRect kScrollRod{glm::vec2(0.02f, 0.8f), glm::vec2(0.98f, 0.98f)};
// The interface pictures of the collectables (mats/letter%d.png, mats/tri.png): the
// envelope and the triangle face, and plain areas of them for the thin sides.
constexpr UvRect kLetterFace{glm::vec2(0.078f, 0.19f), glm::vec2(0.922f, 0.84f)};
constexpr UvRect kLetterSide{glm::vec2(0.12f, 0.62f), glm::vec2(0.2f, 0.72f)};
constexpr UvRect kTriFace{glm::vec2(0.047f, 0.031f), glm::vec2(0.953f, 0.72f)};
constexpr UvRect kTriSide{glm::vec2(0.05f, 0.77f), glm::vec2(0.95f, 0.83f)};
// Whole-picture faces (puzzle pieces, shadows, switch tops).
constexpr UvRect kWhole{glm::vec2(0.0f), glm::vec2(1.0f)};
// The rim of a whole-picture texture, for the sides of a thin shape.
constexpr UvRect kEdgeStrip{glm::vec2(0.02f, 0.94f), glm::vec2(0.98f, 0.98f)};
