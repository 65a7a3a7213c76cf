/*
 * Keeps the first element for each id and each name, in two pools that are fetched from the global
 * object on every call. Adding and looking up both ask has_entry whether a key is taken, and a
 * taken key keeps its element until it is deleted.
 */
#include "script/pools.h"

namespace vexa {
namespace {

Object pool_of(ScriptContext& context, Name pool) {
    return seGetObjectEx(seGlobalObject(context), pool);
}

// What every object inherits, such as `constructor`, is no entry.
bool has_entry(const Object& pool, std::string_view key) {
    return seIsOwn(pool, key) && seIsPresent(pool, key);
}

void add_entry(Name pool_name, std::string_view key, const Object& element) {
    if (!element) return;
    const Object pool = pool_of(*element.context(), pool_name);
    if (!has_entry(pool, key)) sePutObjectEx(pool, key, element);
}

Object find_entry(ScriptContext& context, Name pool_name, std::string_view key) {
    // Without has_entry, looking up `constructor` would return what the pool inherits.
    const Object pool = pool_of(context, pool_name);
    return has_entry(pool, key) ? seGetObjectEx(pool, key) : Object();
}

}  // namespace

void Wrap_DOM_AddElementId(std::string_view id, const Object& element) {
    add_entry(Name::idpool, id, element);
}

void Wrap_DOM_AddElementName(std::string_view name, const Object& element) {
    add_entry(Name::namepool, name, element);
}

void register_by_attribute(const Object& element, std::string_view attribute, std::string_view value) {
    if (attribute == "id") Wrap_DOM_AddElementId(value, element);
    if (attribute == "name") Wrap_DOM_AddElementName(value, element);
}

// Reads the id that the element has now, so it must run before that id is changed. Another element
// with the same id does not move up: it has to be added again to be found.
void Wrap_DOM_RemoveElementId(const Object& element) {
    if (const auto id = seGetStringEx(element, Name::id)) {
        seDelete(pool_of(*element.context(), Name::idpool), *id);
    }
}

Object Wrap_Document_getElementById(ScriptContext& context, std::string_view id) {
    return find_entry(context, Name::idpool, id);
}

Object element_by_name(ScriptContext& context, std::string_view name) {
    return find_entry(context, Name::namepool, name);
}

}  // namespace vexa
