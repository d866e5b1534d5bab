#pragma once

#include "engine/scene/component.h"

/// A timer that ends its object after some scaled seconds.
class AutoRestory : public engine::Component {
public:
    bool isTimer = true;  ///< It is running.
    float restoryTime = 0;
    float timer = 0;
    bool isDoEndFunc = true;  ///< `TimeEndFunc` runs by itself when the time is up.

    virtual void TimeEndFunc();
    /// Runs in every frame that is counted.
    virtual void TimeGoFunc() {}
    /// Starts again from zero.
    virtual void InitInfo(bool _isTimer);

    /// True runs the timer.
    void OnPuase(bool _state) { isTimer = _state; }
    /// Ends now, unless the timer is running.
    void DoTimeEndFunc();
    void SetIsAutoDoEndFunc(bool _state) { isDoEndFunc = _state; }
    void SetRestoryTime(float _time) { restoryTime = _time; }

protected:
    void OnFrame() override;
};
