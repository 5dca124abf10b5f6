#pragma once
// Makes the ad service's scene scripts known to templates and scene files.

void RegisterAdsComponents();
