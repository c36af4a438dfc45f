#pragma once

// The codec's start-up step, for before the first scene.
class Startup {
public:
    // Builds the registry and the unions' key tables, which the first frame would otherwise have to wait for.
    // A second call does nothing.
    static void Initialize();
};
