#pragma once

// One call for a burst of requests. A handler that changes many controls,
// each of which asks for the same refresh, holds the call while it works:
// the requests made meanwhile are answered by one call when the outermost
// hold ends, before the handler returns, so that whoever looks next sees the
// result. A request made outside any hold is answered at once.

#include <functional>
#include <utility>

namespace vez {

class CoalescedCall {
public:
    explicit CoalescedCall(std::function<void()> call)
        : m_call(std::move(call)) {}
    CoalescedCall(const CoalescedCall&) = delete;
    CoalescedCall& operator=(const CoalescedCall&) = delete;

    void request() {
        if (m_holds > 0)
            m_pending = true;
        else
            m_call();
    }

    class [[nodiscard]] Hold {
    public:
        explicit Hold(CoalescedCall& call)
            : m_owner(call) {
            ++m_owner.m_holds;
        }
        ~Hold() {
            if (--m_owner.m_holds == 0 && std::exchange(m_owner.m_pending, false))
                m_owner.m_call();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CoalescedCall& m_owner;
    };

private:
    std::function<void()> m_call;
    int m_holds = 0;
    bool m_pending = false;
};

} // namespace vez
