#pragma once

#include <QString>

#include <functional>

// Runs a piece of a test as the station's ordinary user would meet it: tests run as root, and
// root ignores permission bits, so a "cannot write" case is only real in a process that has
// dropped to an unprivileged user (nobody, 65534).
namespace Unprivileged {

constexpr unsigned id = 65534;

// Runs body in a forked child that has dropped to uid and gid 65534 (supplementary groups
// cleared) before it starts. True when the drop worked and body returned true. The child shares
// nothing with the parent afterwards: it must report through its result or through files.
// When the test does not run as root, the child runs body without changing user.
bool run(const std::function<bool()> &body);

// Lets the unprivileged user reach path: search permission for others on every folder from
// TestEnv::root() (or "/" for paths outside it) down to path's parent, and read permission on path.
void letReach(const QString &path);

// Makes the unprivileged user the owner of path and, for a folder, of everything inside it.
void handOver(const QString &path);

} // namespace Unprivileged
