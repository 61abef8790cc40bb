/*
 * Paints the pixel sheets that the character models wear, from one list of colours per character.
 * characterTextures holds the lists and hands each one, with a fixed seed, to the human or the
 * beast painter, which fills a sheet slot by slot and returns it by value. Both painters lay a
 * ground colour first and draw details over it, so the order inside a slot matters. Models refer
 * to these sheets by path, so a path renamed here must be renamed there too.
 */
#include "CharacterTextures.h"
#include "Atlas.h"
#include "Noise.h"
#include "Palette.h"

using namespace pal;

// The fixed offsets suit a slot 16 pixels wide: the brows cover columns 3 to 6 and 9 to 12, which
// mirror each other about its middle. In a smaller slot the features would spill into the
// neighbours. Both ground fills use constant seeds, so the grain of a face doesn't follow the
// sheet's seed.
static void paintFace(Image& img, PixelRect r, const HumanLook& look) {
    Rgba skin = rgb(look.skin);
    if (look.glowingEyes) {
        // A helm's visor: dark metal with two burning slits.
        ditherFill(img, r, rgb(look.metal), 0.1f, 91);
        // The dark bar has to come before the slits. It covers rows 6 to 9 and the slits take rows
        // 7 and 8, which leaves a dark rim around them.
        img.fillRect(r.x + 2, r.y + 6, 12, 4, rgb(kInk));
        img.fillRect(r.x + 3, r.y + 7, 3, 2, rgb(look.eyes));
        img.fillRect(r.x + 10, r.y + 7, 3, 2, rgb(look.eyes));
        img.fillRect(r.x + 7, r.y + 10, 2, 5, rgb(kInk));
        // The helm stands in for the whole face, so the skin and hair colours play no part on this
        // path.
        return;
    }
    ditherFill(img, r, skin, 0.05f, 17);
    Rgba brow = shade(rgb(look.hair), 0.8f);
    img.fillRect(r.x + 3, r.y + 4, 4, 1, brow);
    img.fillRect(r.x + 9, r.y + 4, 4, 1, brow);
    // Each eye is a 3 by 3 white, then an iris over its right two columns, then one white pixel as
    // a glint. For side 3 the white spans columns 3 to 5, the iris 4 and 5, and the glint sits at
    // 4. The irises aren't mirrored, so both eyes look the same way.
    for (int side : {3, 10}) {
        img.fillRect(r.x + side, r.y + 6, 3, 3, rgb(kWhite));
        img.fillRect(r.x + side + 1, r.y + 6, 2, 3, rgb(look.eyes));
        img.set(r.x + side + 1, r.y + 6, rgb(kWhite));
    }
    img.fillRect(r.x + 7, r.y + 8, 2, 3, shade(skin, 0.8f));  // nose
    img.fillRect(r.x + 6, r.y + 12, 4, 1, shade(skin, 0.55f));
    // Mixing from the skin colour keeps the blush in tone with light and dark skins alike.
    img.set(r.x + 2, r.y + 10, mix(skin, rgb(kPink), 0.6f));
    img.set(r.x + 13, r.y + 10, mix(skin, rgb(kPink), 0.6f));
}

// No slot is skipped, so a look needs an apron and a beard colour even if its model shows neither.
// The noise seeds are the sheet's seed plus a slot number or a small constant: another seed
// changes the grain but not the colours.
Image paintHumanSheet(const HumanLook& look, uint32_t seed) {
    Image img(kSheet.size, kSheet.size);
    auto cloth = [&](int slot, uint32_t colour) { clothFill(img, kSheet.rect(slot), rgb(colour), seed + slot); };
    ditherFill(img, kSheet.rect(human::kSkin), rgb(look.skin), 0.05f, seed);
    paintFace(img, kSheet.rect(human::kFace), look);
    PixelRect hair = kSheet.rect(human::kHair);
    ditherFill(img, hair, rgb(look.hair), 0.12f, seed + 2);
    // Drawn after the ground fill, which would otherwise cover the strands. Each one leans a pixel
    // to the right on its way down.
    for (int x = 0; x < hair.w; x += 3)
        img.line(hair.x + x, hair.y, hair.x + x + 1, hair.y + hair.h - 1, shade(rgb(look.hair), 0.82f));
    cloth(human::kTop, look.top);
    PixelRect belt = kSheet.rect(human::kBelt);
    ditherFill(img, belt, rgb(look.belt), 0.08f, seed + 4);
    // A gold block of 4 by 6 with a 2 by 4 hole in the belt colour leaves a buckle one pixel
    // thick.
    img.fillRect(belt.x + 6, belt.y + 5, 4, 6, rgb(kGold));
    img.fillRect(belt.x + 7, belt.y + 6, 2, 4, rgb(look.belt));
    cloth(human::kLegs, look.legs);
    cloth(human::kBoots, look.boots);
    cloth(human::kApron, look.apron);
    PixelRect apron = kSheet.rect(human::kApron);
    // Inset by one pixel on each side, hence the width and height less 2, so the seam stays clear
    // of the slot's edge.
    img.frameRect(apron.x + 1, apron.y + 1, apron.w - 2, apron.h - 2, shade(rgb(look.apron), 0.75f));
    cloth(human::kHat, look.hat);
    PixelRect band = kSheet.rect(human::kHatTrim);
    clothFill(img, band, rgb(look.hatTrim), seed + 9);
    img.fillRect(band.x, band.y + 6, band.w, 3, shade(rgb(look.hatTrim), 1.2f));
    PixelRect metal = kSheet.rect(human::kMetal);
    ditherFill(img, metal, rgb(look.metal), 0.15f, seed + 10);
    // A factor above 1 makes this a highlight, where seams and strands use factors below 1 to
    // darken.
    img.line(metal.x + 2, metal.y + 13, metal.x + 13, metal.y + 2, shade(rgb(look.metal), 1.35f));
    cloth(human::kGloves, look.gloves);
    PixelRect beard = kSheet.rect(human::kBeard);
    ditherFill(img, beard, rgb(look.beard), 0.14f, seed + 12);
    // Taking every second column from 1 makes light and dark hairs alternate; the top two rows
    // stay plain.
    for (int x = 1; x < beard.w; x += 2)
        img.line(beard.x + x, beard.y + 2, beard.x + x, beard.y + beard.h - 1, shade(rgb(look.beard), 0.85f));
    cloth(human::kRobe, look.robe);
    PixelRect trim = kSheet.rect(human::kRobeTrim);
    clothFill(img, trim, rgb(look.robeTrim), seed + 14);
    // Studs 2 wide with gaps of 2: in a slot of 16 they start at columns 0, 4, 8 and 12.
    for (int x = 0; x < trim.w; x += 4)
        img.fillRect(trim.x + x, trim.y + 7, 2, 2, rgb(look.accent));
    cloth(human::kAccent, look.accent);
    return img;
}

// The face slot takes the body colour, so the head of a creature matches its body without a colour
// of its own.
Image paintBeastSheet(const BeastLook& look, uint32_t seed) {
    Image img(kSheet.size, kSheet.size);
    auto fill = [&](int slot, uint32_t colour, float contrast) {
        ditherFill(img, kSheet.rect(slot), rgb(colour), contrast, seed + slot);
    };
    fill(beast::kBody, look.body, 0.1f);
    PixelRect body = kSheet.rect(beast::kBody);
    // Every other row shifts by half the spacing: y = 2 gives (2 / 4) % 2 * 2 = 0, y = 6 gives 2
    // and y = 10 gives 0 again, so the marks are staggered.
    for (int y = 2; y < body.h; y += 4)  // feather or scale rows
        for (int x = (y / 4) % 2 * 2; x < body.w; x += 4)
            img.set(body.x + x, body.y + y, shade(rgb(look.body), 0.8f));
    PixelRect face = kSheet.rect(beast::kFace);
    ditherFill(img, face, rgb(look.body), 0.05f, seed + 1);
    // The pupil starts one row below the top of the white and reaches its last row, 7.
    for (int side : {2, 10}) {
        img.fillRect(face.x + side, face.y + 4, 4, 4, rgb(kWhite));
        img.fillRect(face.x + side + 1, face.y + 5, 2, 3, rgb(look.eye));
    }
    if (look.tusks) {
        // The tusks must follow the mouth: they fill rows 9 to 11 and it fills rows 11 and 12, so
        // they seem to rise out of its two ends.
        img.fillRect(face.x + 3, face.y + 11, 10, 2, rgb(kInk));
        img.fillRect(face.x + 3, face.y + 9, 2, 3, rgb(look.tooth));
        img.fillRect(face.x + 11, face.y + 9, 2, 3, rgb(look.tooth));
    } else {
        img.fillRect(face.x + 6, face.y + 11, 4, 1, shade(rgb(look.body), 0.5f));
    }
    fill(beast::kBelly, look.belly, 0.06f);
    fill(beast::kLimb, look.limb, 0.1f);
    fill(beast::kCrest, look.crest, 0.12f);
    fill(beast::kBeak, look.beak, 0.08f);
    fill(beast::kWing, look.wing, 0.1f);
    PixelRect wing = kSheet.rect(beast::kWing);
    for (int x = 1; x < wing.w; x += 3)
        img.line(wing.x + x, wing.y + 4, wing.x + x, wing.y + wing.h - 1, shade(rgb(look.wing), 0.72f));
    fill(beast::kTail, look.tail, 0.14f);
    fill(beast::kMeat, look.meat, 0.15f);
    fill(beast::kBone, look.bone, 0.05f);
    // Contrast 0 asks for a flat ground, on which the white glint drawn next stands out.
    fill(beast::kEye, look.eye, 0.0f);
    PixelRect eye = kSheet.rect(beast::kEye);
    img.fillRect(eye.x + 3, eye.y + 3, 4, 4, rgb(kWhite));
    fill(beast::kTooth, look.tooth, 0.05f);
    fill(beast::kCloth, look.cloth, 0.1f);
    fill(beast::kCloth2, look.cloth2, 0.1f);
    fill(beast::kMetal, look.metal, 0.15f);
    fill(beast::kDark, look.dark, 0.08f);
    return img;
}

// The looks are filled by position, so the values must keep the field order of the structs. The
// colours are all plain uint32_t, so a swapped pair compiles silently and shows only in the
// picture.
std::vector<NamedImage> characterTextures() {
    // skin, hair, top, belt, legs, boots, apron, hat, hatTrim, metal, gloves, beard, robe, robeTrim, accent, eyes
    const HumanLook smith{kSkin, kDarkBrown, kRed, kDarkBrown, kNavy, kInk, kBrown, kRed, kDarkRed, kSteel,
                          kDarkBrown, kDarkBrown, kPink, kCream, kGold, kInk};
    const HumanLook partymember{kSkinLight, 0xb0582a, 0x8a3a2a, kDarkBrown, kDarkGreen, kDarkBrown, kLightBrown,
                                kGreen, kLime, kSteel, kBrown, 0xb0582a, kTan, kSand, kSlate, kInk};
    const HumanLook oracle{kSkinLight, kWhite, kCream, kGold, kPlum, kPlum, kCream, kViolet, kGold, kGold,
                           kCream, kWhite, kCream, kViolet, kGold, kBlue};
    const HumanLook wizard{kSkin, kLightGrey, kRed, kGold, kDarkRed, kInk, kDarkRed, kRed, kAmber, kGold,
                           kDarkRed, kLightGrey, kRed, kAmber, kYellow, kInk};
    // Not const, because the flag is set after the list. It is the last field of the struct and
    // stays false where a list leaves it out.
    HumanLook lord{0x8a8aa0, kInk, kCharcoal, kDarkRed, kInk, kInk, kCharcoal, kCharcoal, kDarkRed, 0x4a4a58,
                   kInk, kInk, kInk, kDarkRed, kRed, 0xff4020};
    lord.glowingEyes = true;
    const HumanLook minion{kPlum, kInk, kCharcoal, kDarkRed, kInk, kInk, kCharcoal, kViolet, kDarkRed, kSlate,
                           kInk, kInk, kCharcoal, kDarkRed, kViolet, kYellow};
    const HumanLook temptress{kSkinLight, kDarkRed, kViolet, kGold, kPlum, kPlum, kPink, kPink, kGold, kGold,
                              kCream, kDarkRed, kPink, kViolet, kGold, kPlum};
    const HumanLook townee1{kSkinLight, kLightBrown, kGreen, kBrown, kTan, kDarkBrown, kCream, kSand, kRed,
                            kSteel, kBrown, kLightBrown, kGreen, kCream, kRed, kInk};
    const HumanLook townee2{kSkin, kInk, kBlue, kDarkBrown, kBrown, kInk, kWhite, kRed, kYellow, kSteel, kBrown,
                            kInk, kPlum, kSand, kYellow, kBrown};
    const HumanLook townee3{kSkinDark, kLightGrey, kOrange, kDarkBrown, kSlate, kDarkBrown, kSand, kGrey,
                            kDarkBrown, kSteel, kDarkBrown, kLightGrey, kBrown, kTan, kAmber, kInk};
    const HumanLook quilby{kSkinLight, 0xc8602a, kYellow, kBrown, kDarkGreen, kBrown, kCream, kDarkGreen, kYellow,
                           kSteel, kBrown, 0xc8602a, kGreen, kYellow, kOrange, kInk};
    const HumanLook fennick{kSkin, kCharcoal, kSky, kNavy, kNavy, kInk, kLightGrey, kViolet, kSky, kSteel,
                            kNavy, kCharcoal, kBlue, kSky, kPink, kInk};

    // body, belly, limb, crest, beak, wing, tail, meat, bone, eye, tooth, cloth, cloth2, metal, dark
    const BeastLook chook{kWhite, kCream, kAmber, kRed, kAmber, kLightGrey, kWhite, 0xc07838, kCream, kInk,
                          kCream, kRed, kDarkRed, kSteel, kSlate};
    const BeastLook chook2{kLightBrown, kTan, kAmber, kRed, kYellow, kBrown, kDarkBrown, 0xc07838, kCream, kInk,
                           kCream, kRed, kDarkRed, kSteel, kSlate};
    const BeastLook chook3{kGold, kYellow, kOrange, kDarkRed, kOrange, kOrange, kPlum, 0xc07838, kCream, kRed,
                           kCream, kPlum, kViolet, kSteel, kInk};
    const BeastLook chookbomb{kCharcoal, kSlate, kOrange, kOrange, kAmber, kInk, kSlate, 0xc07838, kCream, kRed,
                              kCream, kRed, kYellow, kSteel, kInk};
    const BeastLook blob{kLightGreen, kLime, kGreen, kGreen, kDarkGreen, kGreen, kDarkGreen, kGreen, kLime,
                         kInk, kWhite, kGreen, kDarkGreen, kSteel, kDarkGreen};
    const BeastLook bird{kNavy, kSky, kAmber, kRed, kAmber, kCharcoal, kInk, kBrown, kCream, kYellow, kCream,
                         kNavy, kBlue, kSteel, kInk};
    BeastLook ogre{0x7a8a48, 0x9aa860, 0x6a7a3a, kDarkBrown, kSkinDark, kBrown, kDarkBrown, kBrown, kCream,
                   kRed, kCream, kBrown, kDarkBrown, kSteel, kInk};
    ogre.tusks = true;

    std::vector<NamedImage> out;
    // Sheets are added in call order. Seeds 1 to 12 go to the people and 20 to 26 to the beasts,
    // so no two sheets share one.
    auto human = [&](const char* path, const HumanLook& look, uint32_t seed) {
        out.push_back({path, paintHumanSheet(look, seed)});
    };
    auto beast = [&](const char* path, const BeastLook& look, uint32_t seed) {
        out.push_back({path, paintBeastSheet(look, seed)});
    };
    human("models/blacksmith2.png", smith, 1);
    human("models/partymember.png", partymember, 2);
    human("models/oracle.png", oracle, 3);
    human("models/firewizard.png", wizard, 4);
    human("models/blacklord.png", lord, 5);
    human("models/minion.png", minion, 6);
    human("models/temptress.png", temptress, 7);
    human("models/townee1.png", townee1, 8);
    human("models/townee2.png", townee2, 9);
    human("models/townee3.png", townee3, 10);
    human("models/npc-jb.png", quilby, 11);
    human("models/npc-jd.png", fennick, 12);
    beast("models/chook.png", chook, 20);
    beast("models/chook2.png", chook2, 21);
    beast("models/chook3.png", chook3, 22);
    beast("models/chookbomb.png", chookbomb, 23);
    beast("models/blob.png", blob, 24);
    beast("models/bird.png", bird, 25);
    beast("models/ogre.png", ogre, 26);
    return out;
}
