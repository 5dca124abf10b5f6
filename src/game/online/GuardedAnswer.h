#pragma once
// A backend callback that reaches the manager only while it still exists: answers may arrive
// after it is gone (a test tearing down, the way out of the game), and those are dropped.
#include "platform/backend/BackendClient.h"
#include "platform/engine/Ref.h"

template <class T, class Manager, class F>
sf::backend::BackendClient::Callback<T> Guarded(Manager* self, F handle) {
    return [ref = sf::Ref<Manager>(self), handle = std::move(handle)](const sf::backend::Outcome<T>& out) {
        if (Manager* manager = ref.Get()) handle(*manager, out);
    };
}
