#pragma once
// The steady clock the frame timer paces by, and the sleep it waits with.
// An interface so that pacing can be stepped with a fake clock in tests.

#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    // Microseconds since an arbitrary fixed point; never goes backwards.
    virtual int64_t NowMicroseconds() = 0;
    virtual void SleepMicroseconds(int64_t microseconds) = 0;
};

class TSteadyClock : public IClock {
public:
    int64_t NowMicroseconds() override;
    void SleepMicroseconds(int64_t microseconds) override;
};
