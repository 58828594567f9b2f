/*
 * Decides when two listener identities match; handler types are compared by value, since equal
 * types may have distinct type_info objects.
 */
#include "game/framework/Listener.h"

bool ListenerId::operator==(const ListenerId& other) const {
    if (owner_ != other.owner_) return false;
    if (methodType_ != other.methodType_ && (!methodType_ || !other.methodType_ || *methodType_ != *other.methodType_))
        return false;
    return method_ == other.method_ && key_ == other.key_;
}
