#pragma once
// Registers the menu scene's components with the component registry, so templates and scene
// files can name them.
void RegisterMenusComponents();
