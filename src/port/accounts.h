#pragma once
// The groups of the user running the program, as the advice on a serial device this user may
// not open needs them: the groups this session runs with, and those the group database lists
// the account in now, which a `usermod -aG` changes at once but a session only at its next
// login.

#include <sys/types.h>
#include <optional>
#include <string>

namespace hm3300::port {

class Accounts {
public:
    virtual ~Accounts() = default;
    virtual std::optional<std::string> groupName(gid_t group) const = 0;
    virtual bool sessionHasGroup(gid_t group) const = 0;
    virtual bool accountInGroup(gid_t group) const = 0;
};

// This process and the system's group database.
class SystemAccounts : public Accounts {
public:
    std::optional<std::string> groupName(gid_t group) const override;
    bool sessionHasGroup(gid_t group) const override;
    bool accountInGroup(gid_t group) const override;
};

}  // namespace hm3300::port
