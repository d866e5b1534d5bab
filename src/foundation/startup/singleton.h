#pragma once

namespace Quorvan {

/// The base of a plain service class, made on first use and kept for the life of the process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T _sInstance;
        return _sInstance;
    }
};

}  // namespace Quorvan
