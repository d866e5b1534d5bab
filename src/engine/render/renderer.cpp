/*
 * Keeps the render system's rosters in step with which renderers are enabled; an animated one
 * joins two rosters.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Renderer, Component, sortingOrder, unlit);
REGISTER_COMPONENT(AnimatedRenderer, Renderer, realTime);

// Births count up over the whole process, so DrawsBefore can settle equal sorting orders: birth 3
// draws before birth 7.
Renderer::Renderer() {
    static std::uint64_t births = 0;
    birth = births++;
}

void Renderer::OnEnable() {
    RenderSystem::Of(*this).renderers.Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Of(*this).renderers.Remove(*this);
}

void AnimatedRenderer::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::Of(*this).animated.Add(*this);
}

void AnimatedRenderer::OnDisable() {
    Renderer::OnDisable();
    RenderSystem::Of(*this).animated.Remove(*this);
}

}  // namespace engine
