// The store's syncs, counted on their way to the C library: a flush commits
// without syncing the disk (but the first into a new log), a checkpoint syncs. The test program exports its
// own fsync and fdatasync, which SQLite then calls.
#include <gtest/gtest.h>

#include "../common/SyncCounter.h"
#include "KeyValueStoreFixture.h"

TEST_F(KeyValueStoreTest, FlushesCommitWithoutSyncingAndACheckpointSyncs) {
    eng::KeyValueStore* s = open();
    ASSERT_FALSE(s->isInMemory());
    s->setIntegerForKey("save", 1);
    s->flush();  // a log that starts (again) syncs its header once
    sync_counter::syncs = 0;
    for (int i = 0; i < 50; ++i) {
        s->setIntegerForKey("downNowCustomerNum", i);
        s->flush();
    }
    EXPECT_EQ(sync_counter::syncs, 0);
    EXPECT_TRUE(s->checkpoint());
    EXPECT_GE(sync_counter::syncs, 2);  // the log before it is copied, the database after
    EXPECT_EQ(rowsOfFileAlone(dbPath()).at("downNowCustomerNum"), "49");
}
