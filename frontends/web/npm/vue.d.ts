// <movra-pond> in Vue 3's templates, as vue-tsc and Vue's editor tools read them:
// import 'movra-pond/vue' instead of 'movra-pond'.
import type {DefineComponent} from 'vue';
import type {MovraDropDetail, MovraEndDetail, MovraPondAttributes} from './movra-pond.js';

export * from './movra-pond.js';
export {default} from './movra-pond.js';

/** The attributes, and the events as @movra-drop and the like. */
export type MovraPondVueProps = MovraPondAttributes & {
  onMovraDrop?: (event: CustomEvent<MovraDropDetail>) => void;
  onMovraRest?: (event: CustomEvent<null>) => void;
  onMovraWake?: (event: CustomEvent<null>) => void;
  onMovraEnd?: (event: CustomEvent<MovraEndDetail>) => void;
};

declare module 'vue' {
  interface GlobalComponents {
    'movra-pond': DefineComponent<MovraPondVueProps>;
  }
}
