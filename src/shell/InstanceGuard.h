#pragma once

#include <QLockFile>
#include <memory>

namespace fenmoor {

// Keeps a second copy of Fenmoor in the same user session from starting: a lock file
// "fenmoor.lock" in the user's runtime folder, held until the process ends. A lock left behind by
// a process that died is taken over.
class InstanceGuard {
public:
    InstanceGuard();
    // False when another running copy holds the guard.
    bool taken() const { return taken_; }

    static QString lockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool taken_ = false;
};

} // namespace fenmoor
