#include "MapEntityFactory.h"
#include "OrvathGameScene.h"
#include "flow/FixedText.h"
#include "flow/Missions.h"
#include "flow/Progress.h"
#include "flow/StateReport.h"
#include "player/Party.h"
#include "player/Player.h"
#include <algorithm>

namespace {
std::string orDash(const std::string& words) { return words.empty() ? "-" : words; }

void append(std::string& words, const std::string& word) { words += (words.empty() ? "" : " ") + word; }
}  // namespace

void OrvathGameScene::reportInventory(StateReport& report) const {
    report.set("weapon", player->weaponType ? mapClassName(int32_t(player->weaponType)) : "-");
    // The rest of the inventory record: the meat carried and the esky's size.
    report.set("items", "chicken " + std::to_string(player->chicken) + " esky " + std::to_string(player->eskyLevel));
    std::vector<uint16_t> keys = progress().flags;
    std::sort(keys.begin(), keys.end());
    std::string flags;
    for (uint16_t key : keys) append(flags, std::to_string(key));
    report.set("flags", orDash(flags));
    std::string done;
    for (size_t i = 0; i < missionCount(); ++i)
        if (const Mission* m = mission(uint8_t(i)); m && progress().hasFlag(m->key)) append(done, fixedText(m->save));
    report.set("missions", orDash(done));
    std::string members;
    for (const Actor* a : party().liveMembers()) append(members, mapClassName(int32_t(a->classId)));
    report.set("party", orDash(members));
}
