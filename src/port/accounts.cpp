/*
 * Answers group questions about the running user from two sources: the process's effective and
 * supplementary groups, and the group database's list for the account. Comparing the two tells a
 * group joined since login from one never joined.
 */
#include "port/accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace hm3300::port {

std::optional<std::string> SystemAccounts::groupName(gid_t group) const {
    if (const struct group* entry = ::getgrgid(group)) {
        return std::string(entry->gr_name);
    }
    return std::nullopt;
}

bool SystemAccounts::sessionHasGroup(gid_t group) const {
    if (::getegid() == group) {
        return true;
    }
    // The first call only counts; a failure of either call leaves the list empty, so only the
    // effective group can match.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int read = ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(read, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool SystemAccounts::accountInGroup(gid_t group) const {
    const struct passwd* account = ::getpwuid(::getuid());
    if (account == nullptr) {
        return false;
    }
    const std::string name = account->pw_name;
    const gid_t primary = account->pw_gid;
    // Grows until the list fits; a user is in a few dozen groups at most.
    int count = 32;
    std::vector<gid_t> groups;
    for (int round = 0; round < 4; ++round) {
        groups.resize(static_cast<std::size_t>(count));
        // getgrouplist returns -1 when the list is too small and sets count to the size needed, so
        // the next round retries with that size; after four failed rounds the answer is no.
        if (::getgrouplist(name.c_str(), primary, groups.data(), &count) >= 0) {
            groups.resize(static_cast<std::size_t>(count));
            return std::find(groups.begin(), groups.end(), group) != groups.end();
        }
    }
    return false;
}

}  // namespace hm3300::port
