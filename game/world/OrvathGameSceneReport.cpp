/*
 * Writes the player's weapon, carried items and living party members into a state report, and has
 * reportProgress() add the progress record in between.
 */
#include "MapEntityFactory.h"
#include "OrvathGameScene.h"
#include "flow/Progress.h"
#include "flow/ProgressReport.h"
#include "flow/StateReport.h"
#include "player/Party.h"
#include "player/Player.h"

void OrvathGameScene::reportInventory(StateReport& report) const {
    // A weapon type of 0 is reported as a dash, so the entry is always present.
    report.set("weapon", player->weaponType ? mapClassName(int32_t(player->weaponType)) : "-");
    // The rest of the inventory record: the meat carried and the esky's size.
    report.set("items", "chicken " + std::to_string(player->chicken) + " esky " + std::to_string(player->eskyLevel));
    reportProgress(progress(), report);
    std::vector<std::string> members;
    for (const Actor* a : party().liveMembers()) members.push_back(mapClassName(int32_t(a->classId)));
    report.setWords("party", members);
}
