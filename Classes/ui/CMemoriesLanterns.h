// The four lanterns that hang over each page of the collection book and
// swing as the pages turn: a swing that starts at full strength towards the
// side the book turned to and dies away slowly.
#pragma once

class CMemoriesPages;

namespace eng {
class Sprite;
}

class CMemoriesLanterns {
public:
    static constexpr int kPerPage = 4;

    void Create(int page);
    // Starts the swing anew, to the right or to the left.
    void InitLight(bool right);
    // Carries the lanterns with their pages and swings them one frame.
    void Update(const CMemoriesPages& pages, float dt);
    void RemoveSprite();

    eng::Sprite* GetLantern(int page, int m) const { return lanterns[page * kPerPage + m]; }
    float GetPhase() const { return phase; }
    float GetAmplitude() const { return amplitude; }

private:
    static constexpr int kCount = 11 * kPerPage;

    eng::Sprite* lanterns[kCount] = {};  // index page * 4 + m
    float phase = 0.0f;                  // seconds times 11
    float amplitude = 0.0f;              // degrees; 50 or -50 when the swing starts
};
