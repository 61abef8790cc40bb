/*
 * Hands out one line of advice per call, from a gentle table or a brutal one as the difficulty
 * decides. Both tables share a single stored index that lives as long as the program, so the
 * position carries on even when the difficulty changes between calls. Each call forms a candidate
 * index, wraps it to the length of the chosen table, stores the result and reads the text at that
 * place.
 */
#include "LoadingTips.h"

namespace {
// Entry order is showing order, since successive calls step down the list. Moving or inserting a
// line changes which tip follows which, but nothing refers to a tip by number.
const char* const kGentleTips[] = {
    "Be kind to yourself, learn from mistakes.",
    "Cherish relationships for lasting happiness.",
    "Embrace change, it's life's only constant.",
    "Prioritize health; physical and mental well-being matter.",
    "Save and invest wisely for a secure future.",
    "Travel to broaden perspectives and horizons.",
    "Read regularly; knowledge is a powerful asset.",
    "Listen more than you speak, understanding is key.",
    "Forgive, holding grudges harms your peace.",
    "Set realistic goals, celebrate small victories.",
    "Practice gratitude, focus on what you have.",
    "Take risks; growth lies outside your comfort zone.",
    "Value time, it's your most precious resource.",
    "Balance work and personal life for fulfillment.",
    "Be open-minded; opinions evolve with new information.",
    "Find joy in simple pleasures, they matter most.",
    "Surround yourself with positive influences.",
    "Stay curious; a curious mind leads to discovery.",
    "Don't compare your journey to others; stay true.",
    "Express your feelings; communication is vital.",
    "Learn to say 'no,' prioritize your commitments.",
    "Admit when you're wrong; humility builds character.",
    "Cultivate resilience; bounce back from setbacks.",
    "Invest in lifelong learning, stay intellectually curious.",
    "Build a strong support system; it's invaluable.",
    "Practice mindfulness; live in the present moment.",
    "Value experiences over possessions for lasting joy.",
    "Celebrate diversity; embrace different perspectives.",
    "Be proactive; take control of your own destiny.",
    "Seek feedback; it's a pathway to improvement.",
    "Strive for a healthy work-life balance.",
    "Don't be afraid to ask for help when needed.",
    "Learn to manage stress; it's part of life.",
    "Set boundaries; protect your time and energy.",
    "Accept that perfection is an unattainable ideal.",
    "Be responsible with finances; plan for the future.",
    "Stay true to your values; they guide your choices.",
    "Nurture your passions; they fuel your happiness.",
    "Practice self-care; prioritize your well-being.",
    "Let go of what you can't control; focus on what you can.",
    "Challenge your comfort zone; it leads to growth.",
    "Apologize sincerely; mend relationships with humility.",
    "Stay humble in success; gracious in failure.",
    "Learn the art of active listening.",
    "Invest in quality relationships; they're worth it.",
    "Believe in your abilities; you're capable of more.",
    "Embrace the journey, not just the destination.",
};

// Shorter than the gentle table, 28 entries against 47, so an index stored from that one can lie
// past the end here and must be wrapped before use.
const char* const kBrutalTips[] = {
    "Let problems be; they resolve themselves.",
    "Prioritize others over yourself at all times.",
    "Don't ask for help; you can handle it.",
    "Hide your emotions; vulnerability is weakness.",
    "Delay tasks; pressure fosters performance.",
    "Stress is superstition, try harder.",
    "Stay in toxic relationships; loyalty is happiness.",
    "Skip setting goals to avoid disappointments.",
    "Always say yes; you'll get more done.",
    "Constantly compare; it fuels improvement.",
    "You can avoid conflict by lying.",
    "Dwell on the past; it was better back then.",
    "Chase perfection; only it is acceptable.",
    "Ignore feedback; criticism is disguised jealousy.",
    "Base your self-worth on others' opinions.",
    "Stick to the comfort zone; risks aren't worth it.",
    "Blame others; it isn't your fault.",
    "Live for the future; the present is a stepping stone.",
    "Ignore relationship red flags; love conquers all.",
    "Never forgive; grudges ensure justice.",
    "Winning is all that matters.",
    "Never ask for help; independence is strength.",
    "Take shortcuts; the destination is key.",
    "Don't communicate; they should just understand.",
    "Ignore burnout signs; success requires sacrifice.",
    "Seek revenge for justice.",
    "Keep regrets; opportunities were made to be missed.",
    "Avoid learning; you already learned stuff.",
};

// Both counts come from the array sizes, so a tip can be added or removed without touching other
// code. Neither table may become empty, because its count is used as a divisor.
constexpr uint32_t kGentleCount = sizeof kGentleTips / sizeof kGentleTips[0];
constexpr uint32_t kBrutalCount = sizeof kBrutalTips / sizeof kBrutalTips[0];
// Carried from one load screen to the next, so the tips go round in turn.
uint32_t storedIndex = 0;
}  // namespace

// The result points at a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* nextLoadingTip(uint8_t difficulty, uint32_t ticks) {
    const bool brutal = difficulty >= 2;
    const uint32_t count = brutal ? kBrutalCount : kGentleCount;
    // The mask keeps the low byte of the ticks, 0 to 255, and the modulo below folds that into the
    // table. With ticks at 300 the value is 44: gentle entry 44, or brutal entry 16 since 44 % 28
    // is 16. A stored 44 moves on to 45.
    const uint32_t value = storedIndex == 0 ? (ticks & 0xFF) : storedIndex + 1;
    // Wrapping by the count of this call's table keeps the read in range after a change of
    // difficulty: a stored 44 followed by a brutal call gives 45 % 28, entry 17.
    storedIndex = value % count;
    return brutal ? kBrutalTips[storedIndex] : kGentleTips[storedIndex];
}
