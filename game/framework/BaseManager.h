#pragma once
// The base of plain (not scene) services: one instance per process, made on first use and never freed.
//
//   class GameDataMgr : public BaseManager<GameDataMgr> {
//       friend class BaseManager<GameDataMgr>;
//       GameDataMgr();
//       ...
//   };
//
// The derived class keeps its constructor private and befriends its base, so GetInstance is the only
// way in.
template <class T>
class BaseManager {
public:
    static T& GetInstance() {
        if (!instance) instance = new T();
        return *instance;
    }

    // Test fixtures only; the game never calls this. Frees the instance so that the next GetInstance
    // builds a fresh one. Anything still holding the old instance is left dangling, so a fixture calls
    // it between tests, never in the middle of one.
    static void DestroyInstanceForTests() {
        delete instance;
        instance = nullptr;
    }

    // While one lives, the process's instance is set aside untouched and GetInstance serves a fresh
    // one, which goes when the scope ends and the set-aside instance comes back: a dry run of game
    // code (the round timeline's look ahead) works on services of its own.
    class SetAside {
    public:
        SetAside() : saved_(instance) { instance = nullptr; }
        ~SetAside() {
            delete instance;
            instance = saved_;
        }
        SetAside(const SetAside&) = delete;
        SetAside& operator=(const SetAside&) = delete;

    private:
        T* saved_;
    };

    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;

protected:
    BaseManager() = default;
    ~BaseManager() = default;

private:
    // Deliberately not a smart pointer: a service outlives every static that might use it at exit.
    static inline T* instance = nullptr;
};
