#pragma once

#include "engine/Owner.h"

// Where a layer calls up to one above it. The lower layer declares the interface and the port in its Ports.h, and app/
// connects the implementation. Until then, and once its owner is gone, calls get the interface's own neutral answers.
template <class Interface>
class Port {
public:
    void Connect(Owner owner, Interface* implementation)
    {
        m_owner = owner;
        m_implementation = implementation;
    }

    // For an implementation that is its own owner.
    void Connect(auto* implementation) { Connect(implementation, implementation); }

    Interface* operator->() { return m_owner ? m_implementation : &m_unconnected; }

private:
    Owner m_owner = nullptr;
    Interface* m_implementation = nullptr;
    Interface m_unconnected;
};
