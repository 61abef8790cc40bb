#include "flow/OrvathGame.h"
#include <SDL.h>

int main(int, char**) {
    OrvathGame& game = OrvathGame::instance();
    if (game.init() != 0) return 1;
    game.startup();
    while (game.frame()) {
    }
    return 0;
}
