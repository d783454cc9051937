// Procedures of units that join the program in their own time. A caller that declares one here
// calls it when it is linked in and skips it otherwise: `if (ReplayInit) ReplayInit();`.
// Each entry leaves this list once its unit exists.
#pragma once
#include <cstdint>

#define CAB_SEAM __attribute__((weak))

// start-up steps and per-tick device work
void LoadCombinationTable() CAB_SEAM;
void InitResources() CAB_SEAM;
void ReplayInit() CAB_SEAM;
void ResetReelEffects() CAB_SEAM;
void ClearServiceHistory() CAB_SEAM;
void EffectsInit() CAB_SEAM;
void EffectsDone() CAB_SEAM;
void FadeOut() CAB_SEAM;
void FadeIn() CAB_SEAM;
void StartKeyReaderThread() CAB_SEAM;
void KeyReaderClose() CAB_SEAM;
void BillAcceptorOpen() CAB_SEAM;
uint32_t BillAcceptorRead() CAB_SEAM;
void AlarmTick() CAB_SEAM;
void StartPulseThread() CAB_SEAM;
void SuspendPulseThread() CAB_SEAM;
void AddBill(uint32_t roubles) CAB_SEAM;
void PlaySound(int32_t index, int32_t pan, int32_t pitch, int32_t volume) CAB_SEAM;
void ShowLamps() CAB_SEAM;
void LampsOff() CAB_SEAM;
// Raises the input flags of cabinet drivers (service key, alarm input) inside the button read.
void CabinetInputs() CAB_SEAM;
void ShowLoadingAndLoad() CAB_SEAM;
