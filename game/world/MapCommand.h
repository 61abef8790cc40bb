/*
 * Numbers the kinds of scripted step and defines the small record that carries one, a code with
 * two byte operands. Code such as MapEntity::findCommand picks steps by comparing these numbers.
 */
#pragma once
#include <cstdint>

// One scripted step of a map object, parsed from a property name and value.
struct MapCommand {
    enum Code : int32_t {
        kNone = 0,
        kIf = 1,
        kIfChicken = 2,
        kIfNot = 3,
        kMap = 4,
        kActor = 5,
        kUnlock = 6,
        kGive = 7,
        kFlag = 8,
        kSave = 9,
        kUnsave = 10,
        kParty = 11,
        kUnparty = 12,
        kTake = 13,
        kTakeChicken = 14,
        kKill = 15,
        kWalk = 16,
        kSay = 17,
        kPrompt = 18,
        kDead = 19,
        kBlock = 20,
        kFaction = 21,
        kHold = 22,
        kMusic = 23,
        kDir = 24,
        kModel = 25,
        kTexture = 26,
        kEnter = 27,
        kHide = 28,
        kRender = 29,
        kFacing = 30,
        kFlee = 31,
        kWay = 32,
        kThen = 33,
    };

    // The operands are read according to the code: MapEntity::onAdded, for example, switches an
    // entity off for kHide with value 1.
    int32_t code = kNone;
    uint8_t argument = 0;
    uint8_t value = 0;
};
