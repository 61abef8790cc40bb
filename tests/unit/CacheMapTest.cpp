/*
 * Reference counting in CacheMap: pointers go in under a 16-bit style key or a hashed name, come
 * out as handles, and are counted per key until released. The map stores what it is given, so each
 * value here is a local that a handle must point back to.
 */
#include "render/CacheMap.h"
#include <gtest/gtest.h>

TEST(CacheMap, CountsUsersAndNeverGoesBelowZero) {
    CacheMap<int> cache;
    int value = 7;
    cache.add(42, &value);
    EXPECT_EQ(cache.users(42), 0);
    CacheHandle<int> a = cache.get(42);
    CacheHandle<int> b = cache.get(42);
    EXPECT_EQ(a.instance, &value);
    EXPECT_EQ(b.key, 42);
    EXPECT_EQ(cache.users(42), 2);
    // Two handles are out but three releases follow: the third still returns true, and the count
    // stays at 0.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cache.release(a));
    EXPECT_EQ(cache.users(42), 0);
}

TEST(CacheMap, UnknownKeysAndUnmanagedHandles) {
    CacheMap<int> cache;
    int value = 1;
    EXPECT_FALSE(cache.get(5).valid());
    EXPECT_FALSE(cache.release({&value, 5}));  // a key the cache never held
    EXPECT_FALSE(cache.release({&value, 0}));  // unmanaged
    EXPECT_FALSE(cache.release({}));
    EXPECT_EQ(cache.get("Name").instance, nullptr);
    cache.add(nameHash("name"), &value);
    // Names are looked up by hash, which ignores case, so "NAME" finds what was added as "name".
    EXPECT_EQ(cache.get("NAME").instance, &value);
}

TEST(CacheMap, AnExistingKeyIsNeverReplaced) {
    CacheMap<int> cache;
    int first = 1, second = 2;
    cache.add(9, &first);
    testing::internal::CaptureStdout();
    cache.add(9, &second);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cache replace not allowed!");
    EXPECT_EQ(cache.get(9).instance, &first);
}
