/*
 * Lists and deletes Secret Service items through target names taken from their "service" and
 * "username" attributes. Each call searches all collections again and unlocks what it can. An item
 * yields its service name and, when the user is not empty, "user@service". Removal deletes every
 * item whose names contain the target.
 */
#include "secret_service_credentials.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <memory>

namespace kovira {
namespace {

struct ItemList {
    GList* items = nullptr;
    // Frees the list and drops each item's reference on every return path.
    ~ItemList() { g_list_free_full(items, g_object_unref); }
};

// Searches every collection, unlocking what it can, for all items.
bool searchAll(ItemList& out) {
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    // An empty attribute table matches every item.
    GHashTable* any = g_hash_table_new(g_str_hash, g_str_equal);
    out.items = secret_service_search_sync(
        service, nullptr, any,
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), nullptr, &error);
    g_hash_table_unref(any);
    g_object_unref(service);
    // A search error counts as failure even if items came back; they are still freed through out.
    if (error) {
        g_clear_error(&error);
        return false;
    }
    return true;
}

std::vector<std::string> namesOf(SecretItem* item) {
    std::vector<std::string> names;
    GHashTable* attributes = secret_item_get_attributes(item);
    const auto* service = static_cast<const char*>(g_hash_table_lookup(attributes, "service"));
    const auto* user = static_cast<const char*>(g_hash_table_lookup(attributes, "username"));
    if (service) {
        names.emplace_back(service);
        // For service "mail" and username "ann", the names are "mail" and "ann@mail"; an item with
        // no service gets no names.
        if (user && *user) names.push_back(std::string(user) + "@" + service);
    }
    g_hash_table_unref(attributes);
    return names;
}

}  // namespace

std::optional<std::vector<std::string>> SecretServiceCredentials::targets() {
    ItemList list;
    if (!searchAll(list)) return std::nullopt;
    std::vector<std::string> targets;
    for (GList* l = list.items; l; l = l->next) {
        for (auto& name : namesOf(SECRET_ITEM(l->data))) targets.push_back(std::move(name));
    }
    return targets;
}

CleanupPlatform::DeleteResult SecretServiceCredentials::remove(const std::string& target) {
    ItemList list;
    if (!searchAll(list)) return CleanupPlatform::DeleteResult::failed;
    bool deleted = false;
    for (GList* l = list.items; l; l = l->next) {
        const auto names = namesOf(SECRET_ITEM(l->data));
        if (std::find(names.begin(), names.end(), target) == names.end()) continue;
        GError* error = nullptr;
        if (!secret_item_delete_sync(SECRET_ITEM(l->data), nullptr, &error)) {
            g_clear_error(&error);
            // The first failed deletion stops the loop; items deleted before it stay deleted.
            return CleanupPlatform::DeleteResult::failed;
        }
        deleted = true;
    }
    // When no item matched, the result is notFound.
    return deleted ? CleanupPlatform::DeleteResult::deleted : CleanupPlatform::DeleteResult::notFound;
}

}  // namespace kovira
