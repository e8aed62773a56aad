#pragma once
// The garden level's six beds: each counts down the pieces it still needs and, once it has
// them all, shows its finished look. It also moves two plants out of the way.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

class Level29_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level29_AllPhase, Behaviour,
           Optional(trfCay1, trfCay2, countBapCai, doneBapCai, renBapCai, sprBapCai, countCaTim, doneCaTim, renCaTim,
                    sprCaTim, countCaRot, doneCaRot, renCaRot, sprCaRot, countMongToi, doneMongToi, renMongToi,
                    sprMongToi, countBiDo, doneBiDo, renBiDo, sprBiDo, countSuHao, doneSuHao, renSuHao, sprSuHao),
           Calls(OnBapCai, OnCaTim, OnCaRot, OnMongToi, OnBiDo, OnSuHao, OnMoveCay1, OnMoveCay2))

  static constexpr float kCay1X = 7.0f;    // local x the first plant is moved to
  static constexpr float kCay2X = -13.0f;  // local x the second plant is moved to
  static constexpr float kMoveSeconds = 1.0f;

  // One piece has arrived in the bed of that crop.
  void OnBapCai() { Arrive(countBapCai, doneBapCai, renBapCai, sprBapCai); }
  void OnCaTim() { Arrive(countCaTim, doneCaTim, renCaTim, sprCaTim); }
  void OnCaRot() { Arrive(countCaRot, doneCaRot, renCaRot, sprCaRot); }
  void OnMongToi() { Arrive(countMongToi, doneMongToi, renMongToi, sprMongToi); }
  void OnBiDo() { Arrive(countBiDo, doneBiDo, renBiDo, sprBiDo); }
  void OnSuHao() { Arrive(countSuHao, doneSuHao, renSuHao, sprSuHao); }
  void OnMoveCay1();
  void OnMoveCay2();

  Ref<Transform> trfCay1, trfCay2;  // the two plants moved aside
  // Per crop (cabbage, eggplant, carrot, Malabar spinach, pumpkin, kohlrabi): the pieces the
  // bed still needs, what shows when it is complete, the bed's renderer and its finished look.
  int countBapCai = 0;
  Ref<Transform> doneBapCai;
  Ref<SpriteRenderer> renBapCai;
  std::shared_ptr<Sprite> sprBapCai;
  int countCaTim = 0;
  Ref<Transform> doneCaTim;
  Ref<SpriteRenderer> renCaTim;
  std::shared_ptr<Sprite> sprCaTim;
  int countCaRot = 0;
  Ref<Transform> doneCaRot;
  Ref<SpriteRenderer> renCaRot;
  std::shared_ptr<Sprite> sprCaRot;
  int countMongToi = 0;
  Ref<Transform> doneMongToi;
  Ref<SpriteRenderer> renMongToi;
  std::shared_ptr<Sprite> sprMongToi;
  int countBiDo = 0;
  Ref<Transform> doneBiDo;
  Ref<SpriteRenderer> renBiDo;
  std::shared_ptr<Sprite> sprBiDo;
  int countSuHao = 0;
  Ref<Transform> doneSuHao;
  Ref<SpriteRenderer> renSuHao;
  std::shared_ptr<Sprite> sprSuHao;

 private:
  // Counts one piece down; a bed with none left to come shows its finished look (again, on
  // every later call).
  static void Arrive(int& count, const Ref<Transform>& done, const Ref<SpriteRenderer>& bed,
                     const std::shared_ptr<Sprite>& finished);
};

}  // namespace oj
