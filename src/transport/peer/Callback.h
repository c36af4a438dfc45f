#pragma once

#include "codec/Values.h"
#include "engine/Owner.h"

#include <functional>

// A call that waits on behalf of an owner and is dropped with it. Main thread only. It is written as
// {this, [this](…) {…}}, as {this, &Class::Method}, or as {} for none.
template <class... Args>
struct Callback {
    Callback() = default;
    Callback(Owner owner, std::function<void(const Args&...)> call)
        : owner(std::move(owner))
        , call(std::move(call))
    {
    }
    template <class T, class... Parameters>
    Callback(T* owner, void (T::*method)(Parameters...))
        : Callback(owner, std::bind_front(method, owner))
    {
    }

    void operator()(const Args&... args) const
    {
        if (owner && call)
            call(args...);
    }

    Owner owner = nullptr;
    std::function<void(const Args&...)> call;
};

// Takes a server's reply. The record is null when the reply decodes to nothing, as the servers' errors do.
template <class Res>
using Reply = Callback<Record<Res>>;
