/*
 * Pins down how a map property's name is read as a script command. Up to three ordering characters
 * are skipped, the word is matched in any letter case, a # ends the text, and digits after the
 * word form an 8-bit argument. A table covers the ordinary forms, and a second test covers input
 * that is too long or null.
 */
#include "world/MapCommand.h"
#include "world/ScriptParser.h"
#include <gtest/gtest.h>
#include <string>

TEST(ScriptParserTest, PropertyNames) {
    struct Case {
        const char* name;
        bool isCommand;
        int32_t code;
        uint8_t argument;
    };
    const Case cases[] = {
        {"say", true, MapCommand::kSay, 0},
        {"01 say", true, MapCommand::kSay, 0},
        {"01 if 5", true, MapCommand::kIf, 5},
        {"  3if$ 30", true, MapCommand::kIfChicken, 30},
        {"IFNOT 12", true, MapCommand::kIfNot, 12},
        {"prompt 9", true, MapCommand::kPrompt, 9},
        {"if 300", true, MapCommand::kIf, 44},  // kept in 8 bits
        {"if a1b2", true, MapCommand::kIf, 12},
        {"message", true, MapCommand::kSay, 0},
        {"take$", true, MapCommand::kTakeChicken, 0},
        {"take", true, MapCommand::kTake, 0},
        {"#say", false, 0, 0},
        {"say # greeting", true, MapCommand::kSay, 0},
        {"say#x", true, MapCommand::kSay, 0},
        {"dance", false, 0, 0},
        {"", false, 0, 0},
        {"0123say", false, 0, 0},  // only three ordering characters are skipped
        {"sayyyyyyyyyyyyyyyyyyyyyyyyyyy", false, 0, 0},
        {"if                 7", true, MapCommand::kIf, 0},  // the digit lies past 16 characters
    };
    // A new result for each name shows that a rejected one leaves code and argument at 0. For "if
    // 300" the argument is 300 - 256 = 44, and "if a1b2" gives 12 because letters among the digits
    // are passed over.
    for (const Case& c : cases) {
        ParsedCommandName p;
        EXPECT_EQ(parseCommandName(c.name, p), c.isCommand) << c.name;
        EXPECT_EQ(p.code, c.code) << c.name;
        EXPECT_EQ(p.argument, c.argument) << c.name;
    }
}

TEST(ScriptParserTest, OverlongNameIsCutNotOverrun) {
    std::string name(5000, 'x');
    ParsedCommandName p;
    EXPECT_FALSE(parseCommandName(name.c_str(), p));
    EXPECT_FALSE(parseCommandName(nullptr, p));
    // Digits past the 64th must make no difference to the 8-bit result.
    EXPECT_EQ(parseScriptNumber(std::string(100, '9').c_str()), uint8_t(parseScriptNumber(std::string(64, '9').c_str())));
}
