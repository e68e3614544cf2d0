#pragma once
// The hourglass pointer: show() sets it, restore() puts the default back.
// Busy is a scope guard that restores the pointer on every way out.
class BusyPointer {
public:
    static void show();
    static void restore();
    static bool isBusy();
};

class Busy {
public:
    Busy() { BusyPointer::show(); }
    ~Busy() { BusyPointer::restore(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};
