#pragma once
// The humanoid rig shared by the blacksmith and every character that plays his clips,
// and the body builder that dresses it (also used, with other proportions and paints,
// for the ogre).
#include "Atlas.h"
#include "ModelFile.h"

namespace hum {
enum Joint {
    kRoot, kHips, kSpine, kHead,
    kUpperArmL, kLowerArmL, kHandL, kWeaponL,
    kUpperArmR, kLowerArmR, kHandR,
    kThighL, kShinL, kFootL, kThighR, kShinR, kFootR,
    kJointCount
};
}

// Heights and spans of the joints (engine axes, feet at y = 0, facing +z).
struct Proportions {
    float hipY = 2.3f, spineY = 2.95f, headY = 3.95f;
    float shoulderX = 0.85f, shoulderY = 3.75f, elbowY = 3.0f, handY = 2.3f;
    float hipX = 0.33f, kneeY = 1.25f, ankleY = 0.3f;
};

Skeleton humanoidSkeleton(const Proportions& p);
// The sixteen clips; `unit` scales their body offsets to the rig's size.
std::vector<Clip> humanoidClips(float unit);

enum class Hat { None, Band, Cap, Flat, Straw, Wizard, Hood, Helm, Scarf, Tall, Beret };
enum class Skirt { None, Short, Long, Dress };

// Which atlas slot each body part shows.
struct BodyPaint {
    UvRect skin, face, hair, top, belt, legs, boots, apron, hat, hatTrim, metal, gloves, beard, robe, robeTrim,
        accent;
};
BodyPaint humanPaint();

struct HumanStyle {
    float bulk = 1.0f;       // torso width
    float belly = 0.0f;      // extra torso depth
    float limb = 1.0f;       // arm and leg thickness
    float head = 1.0f;       // head size
    Hat hat = Hat::None;
    Skirt skirt = Skirt::None;
    bool beard = false, longBeard = false, apron = false, cape = false, pauldrons = false;
    bool longHair = false, bun = false, staff = false, horns = false, ears = false;
    bool robeTop = false;       // torso and sleeves in the robe's cloth
    bool bareForearms = false;  // rolled-up sleeves
    bool gloves = false;
};

void buildHumanBody(MeshBuilder& mesh, const Proportions& p, const HumanStyle& style, const BodyPaint& paint);
// A complete character file on the shared rig; `withClips` for the file that carries them.
ModelFile humanoidModel(const std::string& path, const std::string& material, const HumanStyle& style,
                        bool withClips);
