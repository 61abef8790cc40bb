/*
 * Holds the one shared table, created with empty entries on first use.
 */
#include "SequenceHooks.h"

SequenceHooks& sequenceHooks() {
    static SequenceHooks hooks;
    return hooks;
}
