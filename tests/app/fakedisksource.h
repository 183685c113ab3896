#pragma once

#include "app/disksource.h"

// A disk source the test drives by hand.
class FakeDiskSource : public DiskSource
{
public:
    void arrive(const QString &root, const QString &name) { emit diskArrived(root, name); }
    void remove(const QString &root) { emit diskRemoved(root); }
};
