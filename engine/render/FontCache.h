#pragma once
#include "CacheMap.h"
#include "Font.h"

using FontHandle = CacheHandle<Font>;

CacheMap<Font>& fontCache();
// The shared font "<name>.fnt" with its page "<name>.png"; the null handle, with a
// message, when the font file is missing or broken. The caller holds one user.
FontHandle getFont(const char* name);
