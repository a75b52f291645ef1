// GoogleTest's own port header, replaced for MinGW's win32 thread model,
// which has no std::mutex before GCC 13: its one user, Notification, in a
// form without it. GoogleTest uses it only for threads of its own tests.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
public:
    void Notify() { notified_ = true; }
    void WaitForNotification() {
        while (!notified_) {
        }
    }

private:
    std::atomic<bool> notified_ = false;
};

}  // namespace testing::internal
