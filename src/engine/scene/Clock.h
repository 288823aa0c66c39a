#pragma once

// Where the engine's time comes from.
class IClock {
public:
    virtual ~IClock() = default;

    // Begins a frame, and returns the seconds since the last one began.
    virtual double NextFrame() = 0;
    // Seconds since the clock was made. Every reading is later than the one before.
    virtual double Now() = 0;
};

class RealClock final : public IClock {
public:
    RealClock();

    double NextFrame() override;
    double Now() override;

private:
    double _origin;
    double _lastReading = 0;
    double _frameStart = 0;
};

// Gives each frame the same length, however long it really takes.
class FixedClock final : public IClock {
public:
    explicit FixedClock(double frameSeconds) : _frameSeconds(frameSeconds) {}

    double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }

    double NextFrame() override;
    double Now() override;

private:
    double _frameSeconds;
    double _frameStart = 0;
    double _lastReading = 0;
};
