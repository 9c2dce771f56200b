/*
 * Enabling rewinds the progress, writes it to the material at once and starts playing; each update
 * then advances it until it is clamped at its end and playing stops. Play alone resumes after
 * Pause but does not rewind a finished fill.
 */
#include "menus/effects/shader_stripe_controller.h"

#include "engine/core/time.h"
#include "engine/render/material.h"

void ShaderStripeController::OnEnable() {
    fillProgress = reverse ? 2.f : 0.f;
    Write();
    Play();
}

void ShaderStripeController::OnUpdate() {
    Advance(GetTime().deltaTime);
}

void ShaderStripeController::Advance(float deltaTime) {
    if (!isPlaying || !stripeMaterial) return;
    fillProgress += (reverse ? -1.f : 1.f) * deltaTime * speed;
    if (!reverse && fillProgress >= 2.f) {
        fillProgress = 2.f;
        isPlaying = false;
    } else if (reverse && fillProgress <= 0.f) {
        fillProgress = 0.f;
        isPlaying = false;
    }
    Write();
}

void ShaderStripeController::Write() {
    if (stripeMaterial) stripeMaterial->SetFloat("_FillProgress", fillProgress);
}
