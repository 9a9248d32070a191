// Placeholder bodies of the movement patterns and their shared moves, so
// that the customer links before the patterns exist. Helper "moves":
// delete this file when your CCustomerMoves*.cpp files define these.
#include "CCustomer.h"

void CCustomer::MoveHanatare(float) {}
void CCustomer::MoveTaisho(float) {}
void CCustomer::MoveDebuthin(float) {}
void CCustomer::MoveShusai(float) {}
void CCustomer::MoveMushi(float) {}
void CCustomer::MoveHuehuki(float) {}
void CCustomer::MoveDeko(float) {}
void CCustomer::MoveOkame(float) {}
void CCustomer::MoveReman(float) {}
void CCustomer::MoveKumityo(float) {}
void CCustomer::MoveShatyo(float) {}
void CCustomer::MoveWarashi(float) {}
void CCustomer::MoveBonOdori(float) {}
void CCustomer::MoveKouen(float) {}
void CCustomer::MoveTantei(float) {}
void CCustomer::MoveMiko(float) {}
void CCustomer::MoveKannushi(float) {}
void CCustomer::MoveKatyan(float) {}
void CCustomer::MoveMama(float) {}
void CCustomer::MoveMonoshiri(float) {}
void CCustomer::MoveNamahage(float) {}
void CCustomer::MoveSukejii(float) {}
void CCustomer::MoveBatyan(float) {}
void CCustomer::MoveMaiko(float) {}
void CCustomer::MoveSakaya(float) {}
void CCustomer::MoveTouryo(float) {}
void CCustomer::MoveYanki(float) {}
void CCustomer::MoveZyunsa(float) {}
void CCustomer::MoveKomainu(float) {}
void CCustomer::SetRandomMoveSukejii() {}
void CCustomer::Walk(float) {}
void CCustomer::LoopWalk(float) {}
void CCustomer::FaceGoal() {}
void CCustomer::FaceRun() {}
// False means "not there yet", so a caller that waits for Arrive, or for Depart or Bounce below,
// stays in its current step.
bool CCustomer::Arrive(float) const { return false; }
bool CCustomer::Depart(float) { return false; }
void CCustomer::Gravity(float) {}
bool CCustomer::Bounce(float) { return false; }
void CCustomer::Run(float, float) {}
void CCustomer::RecoilRun(float, float) {}
void CCustomer::VelocityStep(float) {}
void CCustomer::Dance(float, const DanceStyle&) {}
// 0.5 is a constant here: neither argument affects it, so a caller sees no variation over time.
float CCustomer::Wobble(float, float) const { return 0.5f; }
void CCustomer::UpdateFadeOpacity(float) {}
void CCustomer::UpdateFlickerOpacity(float) {}
void CCustomer::FreeEdgeHandling(const FreeRanges&) {}
void CCustomer::FreeCourseChange(const FreeRanges&) {}
