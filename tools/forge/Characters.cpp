/*
 * Describes the humanoid cast as style settings and turns each into a model file. The building
 * itself is left to humanoidModel, which takes a model path, a texture path, a style and a flag;
 * the code here decides how the figures differ. Each style starts from the defaults of HumanStyle
 * or from another style, so a changed default reaches the figures that don't override it.
 */
#include "Characters.h"
#include "Humanoid.h"

std::vector<ModelFile> humanoidModels() {
    HumanStyle smith;
    smith.bulk = 1.1f;
    smith.hat = Hat::Band;
    smith.beard = true;
    smith.apron = true;
    smith.bareForearms = true;
    smith.gloves = true;
    // A copy of the finished smith, so it keeps his beard, headband and gloves. The apron has to
    // be switched off again, and a setting added to smith below this line wouldn't reach the copy.
    HumanStyle dressed = smith;
    dressed.apron = false;
    dressed.skirt = Skirt::Dress;
    dressed.bun = true;

    HumanStyle minion;
    minion.bulk = 0.85f;
    minion.head = 1.15f;
    minion.horns = true;
    minion.ears = true;
    minion.limb = 0.85f;

    HumanStyle wizard;
    wizard.hat = Hat::Wizard;
    wizard.beard = wizard.longBeard = true;
    wizard.skirt = Skirt::Long;
    wizard.robeTop = true;

    HumanStyle lord;
    lord.bulk = 1.2f;
    // Goes with the blacklord sheet, whose face slot is painted as a visor; under another hat the
    // face would still be one.
    lord.hat = Hat::Helm;
    lord.horns = true;
    lord.cape = true;
    lord.pauldrons = true;
    lord.robeTop = true;
    lord.skirt = Skirt::Short;
    lord.gloves = true;

    HumanStyle oracle;
    oracle.hat = Hat::Hood;
    oracle.beard = oracle.longBeard = true;
    oracle.skirt = Skirt::Long;
    oracle.robeTop = true;
    oracle.staff = true;

    // This figure and the locksmith wear the same texture, models/partymember.png, so only shape
    // and clothing tell them apart.
    HumanStyle woodsmith;
    woodsmith.bulk = 1.2f;
    woodsmith.belly = 0.1f;
    woodsmith.hat = Hat::Cap;
    woodsmith.beard = true;
    woodsmith.bareForearms = true;

    HumanStyle locksmith;
    locksmith.bulk = 0.95f;
    locksmith.hat = Hat::Flat;
    locksmith.apron = true;
    locksmith.gloves = true;

    HumanStyle temptress;
    temptress.bulk = 0.9f;
    temptress.limb = 0.85f;
    temptress.longHair = true;
    temptress.bun = true;
    temptress.skirt = Skirt::Dress;

    HumanStyle townee1;
    townee1.hat = Hat::Straw;
    townee1.apron = true;
    townee1.bareForearms = true;
    HumanStyle townee2;
    townee2.bulk = 0.95f;
    townee2.hat = Hat::Scarf;
    townee2.skirt = Skirt::Long;
    HumanStyle townee3;
    townee3.bulk = 1.25f;
    townee3.belly = 0.25f;
    townee3.hat = Hat::Cap;
    townee3.beard = true;

    HumanStyle quilby;
    quilby.bulk = 1.15f;
    quilby.belly = 0.2f;
    quilby.hat = Hat::Tall;
    quilby.beard = quilby.longBeard = true;
    HumanStyle fennick;
    fennick.bulk = 0.95f;
    fennick.hat = Hat::Beret;
    fennick.skirt = Skirt::Short;

    std::vector<ModelFile> out;
    // The only call that passes true makes blacksmith.iqm, the file whose clips the contact sheet
    // plays on the other people. The next call uses the same style and texture and differs only in
    // path and flag.
    out.push_back(humanoidModel("models/blacksmith.iqm", "models/blacksmith2.png", smith, true));
    out.push_back(humanoidModel("models/blacksmith2.iqm", "models/blacksmith2.png", smith, false));
    out.push_back(humanoidModel("models/blacksmithdress.iqm", "models/blacksmith2.png", dressed, false));
    out.push_back(humanoidModel("models/minion.iqm", "models/minion.png", minion, false));
    out.push_back(humanoidModel("models/firewizard.iqm", "models/firewizard.png", wizard, false));
    out.push_back(humanoidModel("models/blacklord.iqm", "models/blacklord.png", lord, false));
    out.push_back(humanoidModel("models/oracle.iqm", "models/oracle.png", oracle, false));
    out.push_back(humanoidModel("models/woodsmith.iqm", "models/partymember.png", woodsmith, false));
    out.push_back(humanoidModel("models/locksmith.iqm", "models/partymember.png", locksmith, false));
    out.push_back(humanoidModel("models/temptress.iqm", "models/temptress.png", temptress, false));
    out.push_back(humanoidModel("models/townee1.iqm", "models/townee1.png", townee1, false));
    out.push_back(humanoidModel("models/townee2.iqm", "models/townee2.png", townee2, false));
    out.push_back(humanoidModel("models/townee3.iqm", "models/townee3.png", townee3, false));
    out.push_back(humanoidModel("models/npc-jb.iqm", "models/npc-jb.png", quilby, false));
    out.push_back(humanoidModel("models/npc-jd.iqm", "models/npc-jd.png", fennick, false));
    return out;
}
